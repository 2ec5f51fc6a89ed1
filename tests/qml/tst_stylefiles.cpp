#include "appdata.h"
#include "appresources.h"
#include "defaultimageprovider.h"
#include "keepgldriver.h"
#include "qmlregistration.h"

#include <QDir>
#include <QFontInfo>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Every file of the control style is created in a shown window, drawn, put through the states
// that build its lazily created parts (open pop-ups, a stopping spinner) and destroyed, and none
// of this may print a single warning: a broken binding, a missing image or an unknown property
// in a style file shows up only as a warning.

namespace {

// How each control of the style is put on a page, what brings out its other parts, and what
// holds once the transitions that this started have ended (nothing to wait for when missing). A
// file of the folder without an entry here is created as `<Name> {}`.
struct Usage
{
    const char *items;
    const char *exercise;
    const char *settled = nullptr;
};

const QHash<QString, Usage> &usages()
{
    static const QHash<QString, Usage> table = {
        {"AbstractButton", {R"(AbstractButton { text: "Abstract" })", ""}},
        {"ApplicationWindow",
         {R"(Popup { id: modal; modal: true; width: 50; height: 50 }
             Popup { id: dim; dim: true; width: 50; height: 50 })",
          "modal.open(); dim.open()"}},
        {"BusyIndicator",
         {R"(BusyIndicator { id: busy; running: true })", "busy.running = false",
          "!busy.contentItem.visible"}},
        {"Button",
         {R"(Column {
               Button { text: "Button" }
               Button { text: "Highlighted"; highlighted: true }
               Button { id: flat; text: "Flat"; flat: true }
               Button { text: "Disabled"; enabled: false }
             })",
          "flat.checkable = true; flat.checked = true; flat.forceActiveFocus(Qt.TabFocusReason)"}},
        {"ButtonGroup",
         {R"(ButtonGroup { id: group; buttons: [first, second] }
             Column { Button { id: first; checkable: true } Button { id: second; checkable: true } })",
          "second.checked = true"}},
        {"CheckBox",
         {R"(Column {
               CheckBox { id: box; text: "Check"; tristate: true }
               CheckBox { checked: true }
               CheckBox { text: "Disabled"; enabled: false; checked: true }
             })",
          "box.checkState = Qt.PartiallyChecked; box.forceActiveFocus(Qt.TabFocusReason)"}},
        {"CheckDelegate",
         {R"(CheckDelegate { id: row; text: "Row"; tristate: true })",
          "row.checkState = Qt.Checked; row.down = true"}},
        // Not a control: the check box's indicator, reached by its file.
        {"CheckIndicator",
         {R"(CheckBox { id: owner; checked: true }
             Style.CheckIndicator { id: indicator; control: owner })",
          "owner.checkState = Qt.PartiallyChecked"}},
        // Not controls: the marks of radio buttons and switches, reached by their files; each
        // shown unchecked, then checked and put through every pairing of pressed and focused
        // (a colour of a pairing never reached is never read), ending pressed with the focus.
        {"RadioIndicator",
         {R"(Column {
               RadioButton { id: owner }
               Style.RadioIndicator { id: indicator; control: owner }
               Style.RadioIndicator { control: RadioButton { checked: true; enabled: false } }
             })",
          "owner.checked = true; owner.down = true; owner.forceActiveFocus(Qt.TabFocusReason); "
          "owner.down = false; owner.down = true"}},
        {"SwitchIndicator",
         {R"(Column {
               Switch { id: owner }
               Style.SwitchIndicator { id: indicator; control: owner }
               Style.SwitchIndicator { control: Switch { checked: true; enabled: false } }
             })",
          "owner.checked = true; owner.down = true; owner.forceActiveFocus(Qt.TabFocusReason); "
          "owner.down = false; owner.down = true",
          "indicator.children[1].x === indicator.width - indicator.children[1].width"}},
        // Not a control: the text of the controls' content items, reached by its file.
        {"ControlText",
         {R"(Style.ControlText { id: label; text: "Label 日本語"; elide: Text.ElideRight })",
          "label.text = \"Longer label\"; label.width = 20"}},
        // Not a control: the hidden twin that measures a text whole, reached by its file.
        {"WholeText",
         {R"(Column {
               Label { id: shown; text: "Label 日本語"; width: 20; elide: Text.ElideRight }
               Style.WholeText { id: twin; of: shown }
             })",
          "shown.text = \"Longer label\"; twin.width = 30; twin.wrapMode = Text.Wrap"}},
        {"ComboBox",
         {R"(Column {
               ComboBox { id: combo; model: ["One", "Two", "Three"] }
               ComboBox { id: editable; editable: true; textRole: "name";
                          model: ListModel { ListElement { name: "Alpha" } ListElement { name: "Beta" } } }
             })",
          // A combo box closes its list when it loses the focus: the focused one opens first.
          "editable.forceActiveFocus(); editable.popup.open(); combo.popup.open()"}},
        {"Container", {R"(Container { Item {} })", ""}},
        {"Control", {R"(Control { contentItem: Item { implicitWidth: 10; implicitHeight: 10 } })", ""}},
        {"DelayButton", {R"(DelayButton { id: delay; text: "Delay"; delay: 100 })", "delay.progress = 0.5"}},
        {"Dial", {R"(Dial { id: dial })", "dial.value = 0.7; dial.forceActiveFocus(Qt.TabFocusReason)"}},
        {"Dialog",
         {R"(Dialog { id: dialog; title: "Title"; standardButtons: Dialog.Ok | Dialog.Cancel
                      Label { text: "Body" } })",
          "dialog.open()"}},
        {"DialogButtonBox",
         {R"(Column {
               DialogButtonBox { standardButtons: DialogButtonBox.Ok }
               DialogButtonBox { standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }
             })",
          ""}},
        {"Drawer",
         {R"(Drawer { id: left; width: 100; height: 200 }
             Drawer { id: top; edge: Qt.TopEdge; width: 200; height: 50 })",
          "left.open(); top.open()", "left.position === 1 && top.position === 1"}},
        {"Frame", {R"(Frame { Label { text: "Framed" } })", ""}},
        {"GroupBox",
         {R"(Column { GroupBox { title: "Group"; Label { text: "Inside" } } GroupBox { } })", ""}},
        {"ItemDelegate",
         {R"(Column {
               ItemDelegate { text: "Row"; highlighted: true }
               ItemDelegate { id: empty }
             })",
          "empty.forceActiveFocus(Qt.TabFocusReason)"}},
    };
    return table;
}

QString pageFor(const QString &name)
{
    const auto found = usages().constFind(name);
    const QString items = found != usages().cend() ? QString::fromUtf8(found->items)
                                                    : name + QStringLiteral(" {}");
    const QString exercise = found != usages().cend() ? QString::fromUtf8(found->exercise)
                                                       : QString();
    const QString settled = found != usages().cend() && found->settled
                                ? QString::fromUtf8(found->settled)
                                : QStringLiteral("true");
    return QStringLiteral(R"(
import QtQuick 2.9
import QtQuick.Controls 2.2
import "qrc:/qml/style" as Style

ApplicationWindow {
    width: 400; height: 300
    visible: true
    function exercise() { %2 }
    function settled() { return %3 }
    %1
}
)")
        .arg(items, exercise, settled);
}

QStringList g_messages;

void collectMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_messages.append(message);
}

// A frame drawn at once, so that images are requested, painted items paint and layouts settle.
bool render(QQuickWindow *window)
{
    return !window->grabWindow().isNull();
}

} // namespace

class TestStyleFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppData> m_app;
    std::unique_ptr<QQmlEngine> m_engine;

private Q_SLOTS:
    void initTestCase()
    {
        // The single-threaded loop the application selects.
        qputenv("QSG_RENDER_LOOP", "basic");
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
        registerQmlTypes();
        QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));
        m_app = std::make_unique<AppData>();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("app"), m_app.get());
        m_engine->rootContext()->setContextProperty(QStringLiteral("qApp"),
                                                    QCoreApplication::instance());
        m_engine->addImageProvider(QStringLiteral("default"), new DefaultImageProvider);
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_app.reset();
    }

    void everyFileLoadsWithoutWarning_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList files =
            QDir(QStringLiteral(":/qml/style")).entryList({QStringLiteral("*.qml")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            const QString name = file.chopped(4);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyFileLoadsWithoutWarning()
    {
        QFETCH(QString, name);
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
        std::unique_ptr<QQuickWindow> window;
        bool rendered = false;
        bool settledInTime = false;
        {
            QQmlComponent component(m_engine.get());
            component.setData(pageFor(name).toUtf8(),
                              QUrl(QStringLiteral("qrc:/tst_stylefiles/") + name + ".qml"));
            window.reset(qobject_cast<QQuickWindow *>(component.create()));
            if (!window)
                g_messages.append(component.errorString());
        }
        // A helper file of the folder that is no control (as the check indicator) needs an entry
        // of its own in the table.
        if (!window && !usages().contains(name) &&
            g_messages.join(QString()).contains(QLatin1String("is not a type"))) {
            qInstallMessageHandler(previous);
            QFAIL("not a control: add how it is used to the table");
        }
        if (window && QTest::qWaitForWindowExposed(window.get())) {
            keepGlDriverLoaded();
            rendered = render(window.get());
            QMetaObject::invokeMethod(window.get(), "exercise");
            // Until the transitions that the exercise started (the spinner's fade, the drawers'
            // slide) have ended.
            const auto settled = [&window] {
                QVariant done;
                QMetaObject::invokeMethod(window.get(), "settled", Q_RETURN_ARG(QVariant, done));
                return done.toBool();
            };
            settledInTime = QTest::qWaitFor(settled);
            rendered = rendered && render(window.get());
            // New metrics while everything is shown and the pop-ups are open: fonts in pixels
            // and in points between whole pixels, as the preferences page may set them.
            AppStyle *style = m_app->style();
            const QFont font = style->font();
            const int pixels = QFontInfo(font).pixelSize();
            QFont changed = font;
            for (const qreal factor : {2.0, 1.5}) {
                changed.setPixelSize(int(pixels * factor));
                style->set_font(changed);
                rendered = rendered && render(window.get());
            }
            for (const qreal points : {12.5, 11.75, 9.5}) {
                changed.setPointSizeF(points);
                style->set_font(changed);
                rendered = rendered && render(window.get());
            }
            style->set_font(font);
            rendered = rendered && render(window.get());
        }
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(previous);

        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n'))));
        QVERIFY(rendered);
        QVERIFY2(settledInTime, "the transitions that the exercise started never ended");
    }
};

QTEST_MAIN(TestStyleFiles)
#include "tst_stylefiles.moc"
