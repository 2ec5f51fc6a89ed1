#include "dialogfocusguard.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

// What the guard does when a widget hides: a dialog that goes takes every widget pop-up still
// open with it (a file dialog's completer, and one opened over it); any other widget that hides,
// a window of its own or a part of the dialog, leaves them open.
class TestDialogFocusGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void popupsWhenAWidgetHides_data();
    void popupsWhenAWidgetHides();

private:
    DialogFocusGuard m_guard;
};

void TestDialogFocusGuard::initTestCase()
{
    QVERIFY(m_guard.install());
}

void TestDialogFocusGuard::popupsWhenAWidgetHides_data()
{
    QTest::addColumn<QString>("hiding");
    QTest::addColumn<int>("popups");
    QTest::addColumn<int>("left");

    QTest::newRow("a dialog, one pop-up") << "dialog" << 1 << 0;
    QTest::newRow("a dialog, two pop-ups") << "dialog" << 2 << 0;
    QTest::newRow("a window of its own, two pop-ups") << "window" << 2 << 2;
    QTest::newRow("a part of the dialog, one pop-up") << "part" << 1 << 1;
}

void TestDialogFocusGuard::popupsWhenAWidgetHides()
{
    QFETCH(QString, hiding);
    QFETCH(int, popups);
    QFETCH(int, left);

    QDialog dialog;
    auto *part = new QWidget(&dialog);
    dialog.show();
    QWidget window;
    window.show();

    // Without a parent, as a completer's list is: nothing of Qt's own closes them with the dialog.
    std::vector<std::unique_ptr<QWidget>> open;
    for (int i = 0; i < popups; ++i) {
        open.push_back(std::make_unique<QWidget>(nullptr, Qt::Popup));
        open.back()->resize(40, 20);
        open.back()->show();
        QCOMPARE(QApplication::activePopupWidget(), open.back().get());
    }

    if (hiding == QLatin1String("dialog"))
        dialog.hide();
    else if (hiding == QLatin1String("window"))
        window.hide();
    else
        part->hide();

    int stillOpen = 0;
    for (const auto &popup : open)
        stillOpen += popup->isVisible() ? 1 : 0;
    QCOMPARE(stillOpen, left);
    QCOMPARE(QApplication::activePopupWidget() != nullptr, left > 0);
    for (const auto &popup : open)
        popup->close();
}

QTEST_MAIN(TestDialogFocusGuard)
#include "tst_dialogfocusguard.moc"
