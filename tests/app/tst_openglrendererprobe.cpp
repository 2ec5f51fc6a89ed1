#include "openglrendererprobe.h"

#include <QTest>

#include <cstdlib>

#include <unistd.h>

// The program's side of the OpenGL probe: what the child answers is the renderer, whatever the
// child does afterwards; a child that answers nothing, ends badly or hangs means no OpenGL, and
// the program does not wait for it past the time allowed. The children here only write and end
// (this test process has threads: a forked child may only do what is safe after a fork).
class TestOpenGLRendererProbe : public QObject
{
    Q_OBJECT

    enum Behaviour { Answer, AnswerThenCrash, AnswerInPieces, NoOpenGL, Silent, Noise };

private Q_SLOTS:
    void answer_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("renderer");

        const QString gpu = QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
        QTest::newRow("answers") << int(Answer) << gpu;
        QTest::newRow("answers, then crashes") << int(AnswerThenCrash) << gpu;
        QTest::newRow("answers in pieces") << int(AnswerInPieces) << gpu;
        QTest::newRow("no OpenGL") << int(NoOpenGL) << QString();
        QTest::newRow("ends without an answer") << int(Silent) << QString();
        QTest::newRow("ends with other output only") << int(Noise) << QString();
    }

    void answer()
    {
        QFETCH(int, behaviour);
        QFETCH(QString, renderer);
        OpenGLRendererProbe probe;
        probe.start([behaviour](int fd) {
            static const char name[] = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
            switch (behaviour) {
            case Answer:
                OpenGLRendererProbe::answer(fd, name);
                break;
            case AnswerThenCrash:
                OpenGLRendererProbe::answer(fd, name);
                std::abort();
            case AnswerInPieces: {
                static const char first[] = "probing\nrender";
                static const char second[] = "er: Mesa Intel(R) UHD Graphics 620 (KBL GT2)\n";
                write(fd, first, sizeof first - 1);
                write(fd, second, sizeof second - 1);
                break;
            }
            case NoOpenGL:
                OpenGLRendererProbe::answer(fd, QByteArray());
                break;
            case Silent:
                _exit(1);
            case Noise: {
                static const char noise[] = "renderer without a colon\nrenderer: no end of line";
                write(fd, noise, sizeof noise - 1);
                _exit(0);
            }
            }
        });
        QCOMPARE(probe.result(), renderer);
        // Asked again, the same answer.
        QCOMPARE(probe.result(), renderer);
    }

    void hangingChildIsNotAwaited()
    {
        OpenGLRendererProbe probe;
        probe.start([](int) {
            for (;;)
                pause();
        });
        QCOMPARE(probe.result(200), QString());
    }

    void nothingStarted()
    {
        OpenGLRendererProbe probe;
        QCOMPARE(probe.result(), QString());
    }
};

QTEST_GUILESS_MAIN(TestOpenGLRendererProbe)
#include "tst_openglrendererprobe.moc"
