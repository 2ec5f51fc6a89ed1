#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

// ctest runs a long test as entries side by side, each a part of its functions. "-except=a,b"
// runs every test function but those named (the other entries' ones), so that a function added
// later runs in that entry. The arguments for QTest, that option replaced by the functions it
// leaves; not valid when it names a function that is not there (a mistake of the entry's).
class TestEntryArguments
{
public:
    TestEntryArguments(int argc, char **argv, const QMetaObject &meta)
    {
        QStringList except;
        for (int i = 0; i < argc; ++i) {
            const QByteArray argument(argv[i]);
            if (argument.startsWith("-except="))
                except = QString::fromUtf8(argument.mid(8)).split(QLatin1Char(','));
            else
                m_arguments.append(argument);
        }
        if (!except.isEmpty()) {
            const QStringList fixtures{QStringLiteral("initTestCase"), QStringLiteral("init"),
                                       QStringLiteral("cleanup"),
                                       QStringLiteral("cleanupTestCase")};
            for (int m = meta.methodOffset(); m < meta.methodCount(); ++m) {
                const QMetaMethod method = meta.method(m);
                const QString name = QString::fromLatin1(method.name());
                if (method.methodType() != QMetaMethod::Slot ||
                    method.access() != QMetaMethod::Private || method.parameterCount() != 0 ||
                    name.endsWith(QLatin1String("_data")) || fixtures.contains(name))
                    continue;
                if (!except.removeOne(name))
                    m_arguments.append(name.toLatin1());
            }
            if (!except.isEmpty()) {
                fprintf(stderr, "-except names no test function: %s\n",
                        qPrintable(except.join(QLatin1Char(','))));
                m_valid = false;
            }
        }
        for (QByteArray &argument : m_arguments)
            m_pointers.push_back(argument.data());
        m_pointers.push_back(nullptr);
    }
    TestEntryArguments(const TestEntryArguments &) = delete;
    TestEntryArguments &operator=(const TestEntryArguments &) = delete;

    bool isValid() const { return m_valid; }
    int argc() const { return int(m_arguments.size()); }
    char **argv() { return m_pointers.data(); }

private:
    QList<QByteArray> m_arguments;
    std::vector<char *> m_pointers;
    bool m_valid = true;
};
