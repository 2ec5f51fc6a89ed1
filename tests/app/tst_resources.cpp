/*
 * Holds the program's compiled-in resources against the sources that name them and against what
 * their readers need. The set-up registers the resources and collects their paths into one sorted
 * list, which the tests then only read. One test goes from the source text to the resources; the
 * other two pick paths from the list by folder and look into the files themselves. Qt Test runs
 * initTestCase first, and the tests depend on that, since the list is empty before it.
 */
#include "appresources.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QtEndian>

#include <algorithm>

// The program's own resources: every path the sources name exists, every icon draws, every
// sound is a WAV file the audio system can play.
class TestResources : public QObject
{
    Q_OBJECT

private:
    // Paths in the ":/..." form that QDirIterator returns, never "qrc:/...", so a path from a
    // source file goes through resourcePath before it is compared with them.
    QStringList m_resources;

    // Turns the URL form into the file form: "qrc:/images/a.svg" loses three characters and
    // becomes ":/images/a.svg". A path that already starts with ":/" comes back unchanged.
    static QString resourcePath(QString path)
    {
        if (path.startsWith(QLatin1String("qrc:")))
            path.remove(0, 3);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        initVelkoResources();
        // Qt's own control images live in the Controls 2 plugin, loaded by its import.
        QQmlEngine engine;
        QQmlComponent controls(&engine);
        // Compiling this text is enough to resolve the import; no object is created from it. A
        // failed import shows in errorString().
        controls.setData("import QtQuick 2.9\nimport QtQuick.Controls 2.2\nQtObject {}", QUrl());
        QVERIFY2(controls.isReady(), qPrintable(controls.errorString()));

        // Has to follow the import, because the walk finds only what is registered at this moment.
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            m_resources.append(it.next());
        // Gives each icon a fixed place on the sheet, whatever order the walk finds the files in.
        m_resources.sort();
        QVERIFY(!m_resources.isEmpty());
    }

    // Scans app/, core/ and qml/ at test time, so that pages added later are covered. A text
    // naming a file must name a resource; one that a name is built from ("…_" + n + ".svg")
    // must begin at least one. A bare folder (a style or catalogue folder) is read by the code
    // that names it, whose own tests cover it.
    void everyNamedResourceExists()
    {
        // \x27 is the single quote. Group 1 is the quoted path; group 2 is filled when a "+"
        // follows the closing quote, with a ")" allowed between them, so that
        // QStringLiteral(":/a_") + n counts as built too.
        static const QRegularExpression literal(
            QStringLiteral("[\"\x27]((?:qrc)?:/[^\"\x27\\s]*)[\"\x27](\\s*\\)?\\s*\\+)?"));
        QStringList missing;
        int checked = 0;
        for (const char *folder : {"app", "core", "qml"}) {
            QDirIterator it(QStringLiteral(VELKO_SOURCE_DIR "/") + QLatin1String(folder),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                             QStringLiteral("*.qml"), QStringLiteral("*.js")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile source(it.next());
                QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Text));
                const QString text = QString::fromUtf8(source.readAll());
                auto matches = literal.globalMatch(text);
                while (matches.hasNext()) {
                    const QRegularExpressionMatch match = matches.next();
                    const QString path = resourcePath(match.captured(1));
                    const bool built = !match.captured(2).isEmpty();
                    // Looks only behind the last slash: ":/images/a.svg" has a dot there and is a
                    // file, ":/images" has none and is passed over below.
                    const bool file = path.section(QLatin1Char('/'), -1).contains(QLatin1Char('.'));
                    bool found = true;
                    // Comes before the file case, because the beginning of a built name may hold a
                    // dot as well and would then be looked up as a whole file.
                    if (built) {
                        found = std::any_of(m_resources.cbegin(), m_resources.cend(),
                                            [&](const QString &r) { return r.startsWith(path); });
                    } else if (file) {
                        found = QFile::exists(path);
                    } else {
                        continue;
                    }
                    ++checked;
                    if (!found) {
                        // Collected instead of failing at once, so that one run reports all the
                        // missing paths with their source files.
                        missing.append(match.captured(1) + QStringLiteral(" in ") +
                                       QDir(QStringLiteral(VELKO_SOURCE_DIR))
                                           .relativeFilePath(source.fileName()));
                    }
                }
            }
        }
        // Without this a pattern or folder that matches nothing would let the test pass.
        QVERIFY(checked > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    // Draws every icon onto one sheet (written to the test output folder) to look at.
    void everyIconDraws()
    {
        QStringList icons;
        for (const QString &path : qAsConst(m_resources)) {
            if (path.startsWith(QLatin1String(":/images/")))
                icons.append(path);
        }
        QVERIFY(!icons.isEmpty());
        const int cell = 72, columns = 8;
        // The row count is rounded up: 9 icons give (9 + 7) / 8 = 2 rows, 8 icons give 1.
        QImage sheet(columns * cell, (icons.size() + columns - 1) / columns * cell,
                     QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(214, 210, 208));
        QPainter painter(&sheet);
        for (int i = 0; i < icons.size(); ++i) {
            QSvgRenderer svg(icons.at(i));
            QVERIFY2(svg.isValid(), qPrintable(icons.at(i)));
            QSizeF size = svg.defaultSize();
            size.scale(56, 56, Qt::KeepAspectRatio);
            // Centres the icon in its cell. One of 48 x 24 is scaled to 56 x 28 and so starts 8 to
            // the right of and 22 below the cell's corner.
            svg.render(&painter, QRectF((i % columns) * cell + (cell - size.width()) / 2,
                                        (i / columns) * cell + (cell - size.height()) / 2,
                                        size.width(), size.height()));
        }
        painter.end();
        const QString out = qEnvironmentVariable("VELKO_TEST_OUTPUT");
        if (!out.isEmpty())
            QVERIFY(sheet.save(out + QStringLiteral("/resources_icons.png")));
    }

    void everySoundIsPcmWave()
    {
        int sounds = 0;
        for (const QString &path : qAsConst(m_resources)) {
            if (!path.startsWith(QLatin1String(":/sounds/")))
                continue;
            ++sounds;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray wav = file.readAll();
            // Guards the reads at fixed offsets below, the last of which ends at byte 43; a header
            // without samples fails too.
            QVERIFY2(wav.size() > 44, qPrintable(path));
            const auto u16 = [&](int at) {
                return qFromLittleEndian<quint16>(wav.constData() + at);
            };
            const auto u32 = [&](int at) {
                return qFromLittleEndian<quint32>(wav.constData() + at);
            };
            QCOMPARE(wav.left(4), QByteArray("RIFF"));
            // The RIFF size leaves out the first 8 bytes, the data size the whole header: a file
            // of 1044 bytes has 1036 here and 1000 at offset 40.
            QCOMPARE(u32(4), quint32(wav.size() - 8));
            QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
            QCOMPARE(u16(20), quint16(1)); // PCM
            QVERIFY(u16(22) == 1 || u16(22) == 2);
            QCOMPARE(u16(34), quint16(16));
            // The samples must follow the format block directly; a file with another chunk in
            // between fails here.
            QCOMPARE(wav.mid(36, 4), QByteArray("data"));
            QVERIFY(u32(40) > 0);
            QCOMPARE(u32(40), quint32(wav.size() - 44));
        }
        QVERIFY(sounds > 0);
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
