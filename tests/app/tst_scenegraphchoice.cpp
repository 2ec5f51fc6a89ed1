/*
 * Runs SceneGraphChoice::decide through a table of start-up situations and compares each part of
 * its answer. A row gives the requests, the renderer text that the probe would return, and then
 * the expected results. The test hands over a lambda that counts its calls in place of a real
 * OpenGL probe, so it checks both what was chosen and whether the probe was needed. needsRenderer
 * gets the same inputs and must agree with what decide did.
 */
#include "scenegraphchoice.h"

#include <QTest>

// The scene graph chosen at start: the user's request holds, else the software scene graph where
// OpenGL is missing or only a software rasterizer. The probe is asked only when it decides.
class TestSceneGraphChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decide_data()
    {
        // The first four columns are inputs and the fifth is the probe's answer; the rest is
        // expected output. Values streamed into a row must have the column's type: a plain literal
        // becomes a QString, so the byte array columns need an explicit QByteArray.
        QTest::addColumn<QByteArray>("quickBackend");
        QTest::addColumn<QByteArray>("legacyBackend");
        QTest::addColumn<QByteArray>("rhi");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<int>("reason");
        // True where the program itself has to select the software scene graph. A request for it
        // gives false here, while "paced" is true in both cases.
        QTest::addColumn<bool>("software");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("clears");
        QTest::addColumn<bool>("paced");

        const QByteArray none;
        // Kept as int to match the "reason" column, which would not accept the enum type.
        const int requested = SceneGraphChoice::Requested;
        const int hardware = SceneGraphChoice::HardwareRenderer;
        const int rasterizer = SceneGraphChoice::SoftwareRasterizer;

        QTest::newRow("llvmpipe") << none << none << none << QString()
                                  << "llvmpipe (LLVM 15.0.6, 256 bits)" << rasterizer << true
                                  << QString() << false << true;
        QTest::newRow("softpipe") << none << none << none << QString() << "softpipe" << rasterizer
                                  << true << QString() << false << true;
        QTest::newRow("classic swrast")
            << none << none << none << QString() << "Software Rasterizer" << rasterizer << true
            << QString() << false << true;
        // Holds "LLVM" just as the llvmpipe row does but expects the opposite, so the word alone
        // must not decide.
        QTest::newRow("a GPU whose driver names LLVM")
            << none << none << none << QString()
            << "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)"
            << hardware << false << QString() << false << false;
        // An empty text from the probe means that there is no OpenGL; the probe still counts as
        // run.
        QTest::newRow("no OpenGL")
            << none << none << none << QString() << QString() << int(SceneGraphChoice::NoOpenGL)
            << true << QString() << false << true;
        // Blanks alone are no request, so the renderer decides.
        QTest::newRow("an empty variable asks nothing")
            << QByteArray("  ") << none << none << QString() << "Mesa Intel(R) UHD Graphics 620"
            << hardware << false << QString() << false << false;
        QTest::newRow("QSG_RHI=0 asks nothing")
            << none << none << QByteArray("0") << QString() << "llvmpipe" << rasterizer << true
            << QString() << false << true;

        // Asked for: the probe is not run, and Qt selects what was asked for by itself; the
        // software scene graph is paced all the same.
        QTest::newRow("software asked")
            << QByteArray("software") << none << none << QString() << "must not be probed"
            << requested << false << "QT_QUICK_BACKEND=software" << false << true;
        // The leading blank is dropped and the case ignored when the value is recognised, but the
        // request is reported in the user's spelling, "OpenGL".
        QTest::newRow("opengl asked")
            << QByteArray(" OpenGL") << none << none << QString() << "must not be probed"
            << requested << false << "QT_QUICK_BACKEND=OpenGL" << true << false;
        QTest::newRow("another back end asked")
            << QByteArray("d3d12") << none << none << QString() << "must not be probed" << requested
            << false << "QT_QUICK_BACKEND=d3d12" << false << false;
        // Qt reads the older variable first; "opengl" there clears both.
        QTest::newRow("the older variable first")
            << QByteArray("software") << QByteArray("opengl") << none << QString()
            << "must not be probed" << requested << false << "QMLSCENE_DEVICE=opengl" << true
            << false;
        QTest::newRow("rhi asked")
            << none << none << QByteArray("1") << QString() << "must not be probed" << requested
            << false << "QSG_RHI=1" << false << false;
        // A back end already selected in the program outranks the variable: "opengl" is set here
        // too, yet the request names the call and nothing is cleared.
        QTest::newRow("selected in the program before")
            << QByteArray("opengl") << none << none << "software"
            << "must not be probed" << requested << false << "setSceneGraphBackend(\"software\")"
            << false << true;
    }

    void decide()
    {
        QFETCH(QByteArray, quickBackend);
        QFETCH(QByteArray, legacyBackend);
        QFETCH(QByteArray, rhi);
        QFETCH(QString, selected);
        QFETCH(QString, renderer);
        QFETCH(int, reason);
        QFETCH(bool, software);
        QFETCH(QString, request);
        QFETCH(bool, clears);
        QFETCH(bool, paced);

        SceneGraphChoice::Inputs inputs;
        inputs.quickBackend = quickBackend;
        inputs.legacyBackend = legacyBackend;
        inputs.rhi = rhi;
        inputs.selected = selected;
        int probes = 0;
        // Stands in for the probe. The count is captured by reference, so it can be read after
        // decide returns.
        const SceneGraphChoice choice = SceneGraphChoice::decide(inputs, [&] {
            ++probes;
            return renderer;
        });
        QCOMPARE(int(choice.reason()), reason);
        QCOMPARE(choice.software(), software);
        QCOMPARE(choice.request(), request);
        QCOMPARE(choice.clearsRequest(), clears);
        QCOMPARE(choice.pacesFrames(), paced);
        // Derived from the expected reason: Requested is the one result reached without the
        // renderer, the other three need it.
        const bool probed = reason != SceneGraphChoice::Requested;
        // Also fails when the probe runs twice for one decision.
        QCOMPARE(probes, probed ? 1 : 0);
        // The program starts its probe early when, and only when, the choice will need it.
        QCOMPARE(SceneGraphChoice::needsRenderer(inputs), probed);
        // Must be empty when the probe was not run, so the text "must not be probed" can never
        // turn up in a passing row.
        QCOMPARE(choice.renderer(), probed ? renderer : QString());
    }
};

// The renderer is plain text here, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestSceneGraphChoice)
#include "tst_scenegraphchoice.moc"
