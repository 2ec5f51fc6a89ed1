#pragma once

#include "targets/realvalue.h"

#include <QDateTime>
#include <QList>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUrl>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class AppData;
class Firmware;
class QPrinter;
struct ManualClock;
struct LivePractice;
class RangeData;
class Session;
class Shooter;
class SimulatedSensor;
class SimulatedShooter;
class TargetDescriptor;
class VelkoKRBase;

// What the Qt Quick tests need beyond the application object, reached from QML as "testHook":
// stored records built without a sensor, faces of known geometry, a store that refuses writes,
// simulated sensors on the application's simulated bus with their aim and shots, and the folder
// for pictures. Grows with the needs of the page tests.
class TestHook : public QObject
{
    Q_OBJECT
    // VELKO_TEST_OUTPUT, or the working folder's "test-output" when it is not set.
    Q_PROPERTY(QString outputFolder READ outputFolder CONSTANT)

public:
    explicit TestHook(AppData *app, QObject *parent = nullptr);
    ~TestHook() override;

    QString outputFolder() const;

    // The path of a file in the output folder, which is created when missing.
    Q_INVOKABLE QString outputPath(const QString &fileName) const;
    // A PNG picture of what `item` covers of its window, as drawn now: grabbed at once and
    // written in the background (encoding takes longer than the grab), so that a test that
    // pictures every screen does not wait for it. False when there is nothing to grab; every
    // picture asked for is written before the hook goes.
    Q_INVOKABLE bool savePicture(QQuickItem *item, const QString &path);
    // Once the pictures asked for are written: how the picture at `path` differs from what
    // `item` shows now, empty when in no pixel. `translucent`: first writes there what the item
    // shows under an alpha that varies, and reads that back.
    Q_INVOKABLE QString pictureDifference(QQuickItem *item, const QString &path, bool translucent);

    // A value with a unit, as the records hold distances and calibres (RealValue::Units codes).
    Q_INVOKABLE RealValue realValue(double value, int units) const;

    // A face of its own (not in the catalogue), owned by the hook. Options, all optional:
    //   name (text), width and height of the world in mm (default 200 x 200, centred),
    //   rings (diameters in mm, outermost first), defaultDistance (metres),
    //   distances (list of metres; default: the default distance alone).
    Q_INVOKABLE TargetDescriptor *createTarget(const QVariantMap &options = QVariantMap());

    // A session in the store's list, built the way the sensor processing builds one. Options, all
    // optional:
    //   shooter (name; created in the store when new, default "Test Shooter"),
    //   target (a TargetDescriptor or a catalogue uuid; default the catalogue's first face),
    //   distance (metres, default 10), distanceUnits (RealValue::Units, default METERS),
    //   caliber (mm, default 4.5), timer (ms since the epoch), comments (text),
    //   series (shots per series, default [] - no traces), write (default true: stored at once),
    //   unloaded (default false; true: once stored, its traces and shots are dropped, to be read
    //   from the store when it is shown),
    //   shots (in place of series: per series a list of {x, y, ms}, a shot whose breach is (x, y)
    //   in mm after the aim rested there for ms, default 500).
    Q_INVOKABLE Session *createSession(const QVariantMap &options = QVariantMap());

    // Takes every session built here out of the store's list and the database. The store's
    // deleteAll() leaves sessions that were never written in its list (the ranges' live ones).
    Q_INVOKABLE void discardSessions();

    // A range controller as the application makes one, with no mode chosen, so that it shows
    // whatever session the test hands it; owned by the hook until discardRanges().
    Q_INVOKABLE QObject *createRange();
    // Deletes the ranges built here, at once.
    Q_INVOKABLE void discardRanges();

    // A range that shoots on a simulated sensor attached without USB, whose clock moves only with
    // the packets sent here (10 ms each): in practice mode for the shooter `shooter` (default
    // "Live Shooter") on the catalogue face `target` (uuid, default the air pistol), calibrated
    // with three shots at the sensor's centre, at the shooting step. One at a time; null when a
    // step fails. Owned by the hook until discardLiveRange(); its session goes with
    // discardSessions().
    Q_INVOKABLE QObject *createLiveRange(const QVariantMap &options = QVariantMap());
    // Sends `packets` packets of the aim at a target point (mm), visible or not, the last one with
    // a shot when asked; false when the sensor does not stream.
    Q_INVOKABLE bool aimAt(QPointF mm, bool visible, int packets, bool shot = false);
    // One aiming at a target point: on the target, the shot, the follow-through that ends the
    // aiming, off the target.
    Q_INVOKABLE bool shootAt(QPointF mm);
    Q_INVOKABLE void discardLiveRange();

    // A practice that the store took only in part, as a quit on a store that refused writes
    // leaves it: the sessions options of createSession, of which the first `storedSeries` series
    // are stored and all `series` are in an unsaved-practice document beside the store, named as
    // the program names them. The store's list then holds the stored part only, as at the next
    // start. The document's path; empty when a step failed.
    Q_INVOKABLE QString leaveUnsavedPractice(const QVariantMap &options);
    // The store's export or import, once it shows its document, waits (true) until let go
    // (false).
    Q_INVOKABLE void holdJob(bool held);
    // Statements the store has run, by their first keyword ("BEGIN", ...).
    Q_INVOKABLE int storeStatements(const QString &keyword) const;
    // What the program does with those documents when the store opens.
    Q_INVOKABLE void restoreUnsavedPractices();
    // The application's notice that the quit is saving, on or off, without a quit.
    Q_INVOKABLE void setSaving(bool saving);

    // A store that refuses every write (true) or takes them again (false); true when applied.
    Q_INVOKABLE bool setStoreReadOnly(bool readOnly);
    // A store on a full disk (true): it takes a transaction but no new page; or no more (false).
    Q_INVOKABLE bool setStoreFull(bool full);
    // Another program holds the store's file under an exclusive lock, which keeps out readers
    // too (true), or lets go of it (false); true when applied. `how`: in a transaction with a
    // write under way (default), or "locking mode": a write in SQLite's exclusive locking mode.
    Q_INVOKABLE bool holdStoreExclusively(bool hold, const QString &how = QString());
    // The application object opens its store again, as at a start (a wait of at most
    // `busyTimeoutMs` for another program's lock).
    Q_INVOKABLE void reopenStore(int busyTimeoutMs);

    // A large store as the program finds it at a start: `count` practices stored as rows for the
    // `shooters` (names) in turn on the first face, every fifth without shots and the others with
    // 1 to 3, four rows in turn at the same time and the next four a minute earlier (the first
    // row the newest); the store then opened again, its sessions to be listed from the event
    // loop, which lists nothing until listingHeld(false). No stored session may be listed before.
    // False when a step failed.
    Q_INVOKABLE bool storeUnlistedSessions(const QStringList &shooters, int count);
    // Holds or lets go the listing of the store's sessions from the event loop.
    Q_INVOKABLE void setListingHeld(bool held);

    // The messages logged since the last call (every level; each still reaches QtTest), for checks
    // that a message was logged and how often: QtTest itself can expect warnings only. The first
    // call starts the recording.
    Q_INVOKABLE QStringList takeMessages();
    // The same, warnings and worse only.
    Q_INVOKABLE QStringList takeWarnings();
    // Objects that the engine of `object` still creates in the background (the delegates that
    // a list incubates): a page is looked at once they are made.
    Q_INVOKABLE int incubatingObjects(QObject *object) const;
    // Waits for the next frame of the window of `itemOrWindow`, as TestCase.waitForRendering
    // does; that one records the frame on the render thread in a list that the test's thread
    // frees, which now and then frees it twice.
    Q_INVOKABLE bool waitForFrame(QObject *itemOrWindow, int timeout = 5000);
    // Asks the window of `itemOrWindow` for a frame and waits until it is drawn: what was changed
    // before is then on the screen. Waiting for the next frame alone is not enough: a window with
    // nothing left to draw makes none, and the wait then ends only at its time-out, seconds later
    // and without a word. TestCase.waitForRendering is no substitute either: it handles events
    // until none is left or its time-out has passed before it looks for the frame, so while
    // anything animates (a busy sign) it returns only at its time-out, five seconds later, with
    // the frame long drawn. The bound is for a frame that never comes.
    Q_INVOKABLE bool drawFrame(QObject *itemOrWindow, int timeout = 20000);
    // The frames that `window` has drawn since the first call for it (a signal spy would count
    // them on the render thread).
    Q_INVOKABLE int countFrames(QQuickWindow *window);

    // The names of the files in a folder (a resource folder too), sorted.
    Q_INVOKABLE QStringList files(const QString &folder) const;
    // The folder of the training database.
    Q_INVOKABLE QString storeFolder() const;

    // Removes a file (left by an earlier run); true when it is gone.
    Q_INVOKABLE bool removeFile(const QString &path) const;
    // Removes a folder with everything in it; true when it is gone.
    Q_INVOKABLE bool removeFolder(const QString &path) const;
    Q_INVOKABLE bool fileExists(const QString &path) const { return QFileInfo::exists(path); }

    // The value stored in the settings under the key (undefined when absent).
    Q_INVOKABLE QVariant setting(const QString &key) const;

    // Starts the store's export job for these sessions into a local file; false when refused.
    Q_INVOKABLE bool exportSessions(const QVariantList &sessions, const QString &path);
    // Starts the store's deletion job for these sessions; false when refused.
    Q_INVOKABLE bool deleteSessions(const QVariantList &sessions);

    // Puts the application object into its fatal state with this message, as a training store
    // that cannot be opened does, or (false) back out of it, which the program itself never does.
    Q_INVOKABLE void setShowMessageAndQuit(bool on, const QString &message = QString());

    // The time of the event log entries made from now on (UTC); an invalid time gives the clock
    // back.
    Q_INVOKABLE void setLogTime(const QDateTime &utc);
    // The clock of a range's time since the first shot runs `seconds` ahead of the real one
    // (0: the real one), so that the time shown is as long as a test needs.
    Q_INVOKABLE void setRangeClockAhead(QObject *range, int seconds);

    // The addresses handed to the desktop to open (web, mail, file and script schemes) since the
    // last call; none of them reaches a browser during the tests.
    Q_INVOKABLE QStringList takeOpenedUrls();

    // Back to the texts as written and the system's locale: no catalogue (the program's or Qt's)
    // installed, no language chosen or stored. The runner does this before every test file, so
    // that a language chosen by one does not reach the next.
    Q_INVOKABLE void resetLanguage();
    // The texts of the buttons of Qt's own dialog windows now shown (the colour and file
    // dialogs of Qt Quick Dialogs are widgets under the program's application object).
    Q_INVOKABLE QStringList shownDialogButtons() const;
    // Saves a picture of the first of Qt's dialog windows now shown; false when none is.
    Q_INVOKABLE bool saveShownDialog(const QString &path) const;
    // The files that Qt's own file dialog now shown would hand out if accepted (the name in its
    // field, in its folder); empty when no file dialog is shown.
    Q_INVOKABLE QStringList shownFileDialogSelection() const;
    // Types the text into Qt's own file dialog now shown, and then the key (none: 0), each key to
    // the widget that the window system hands it to: a widget pop-up that is open (the name
    // field's completer), else the dialog's focus. False when no file dialog is shown.
    Q_INVOKABLE bool typeInFileDialog(const QString &text, int key = 0);
    // The test displays have no window manager: with this on, a dialog window that goes away
    // hands the activation to the window it stood over at once, as a window manager does.
    Q_INVOKABLE void emulateWindowManager(bool on);
    // What a person typing into a file dialog sees: shown (a file dialog is), active (it has the
    // activation and its name field the keys), completions (the names that the field's
    // completer has for what is typed, as far as it has read the folder), popup (the class
    // of the widget pop-up now open anywhere, such as the completer's list; empty when none) and
    // folder (the path of the folder it shows; empty when none is shown).
    Q_INVOKABLE QVariantMap fileDialogState() const;

    // The print dialog is a window of the hook's own from the hook's creation on: modal like Qt's,
    // it takes the activation from the main window and then answers as set here, accepted (the
    // page goes into a PDF file in the scratch folder) or cancelled (the default).
    Q_INVOKABLE void answerPrintDialog(bool accept);
    // The print dialogs shown since the last call, oldest first, each {accepted, activated: the
    // dialog had the activation before it answered, output: the PDF file of an accepted one}.
    Q_INVOKABLE QVariantList takePrintDialogs();
    // A path in a folder of the hook's own for the files a test writes and reads (documents to
    // import, exports); the folder goes with the hook, so no run sees an earlier run's files.
    // The folder of the returned path exists.
    Q_INVOKABLE QString scratchPath(const QString &relativePath);
    // Writes the text into the file, making its folder when missing; true when all was written.
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text) const;

    // --- Simulated sensors (the application runs on the simulated bus)
    // Plugs a sensor in and returns its address (empty without a simulated bus). Options, all
    // optional: port (text; a new port when absent, an occupied one is unplugged first),
    // serial (8 numbers; default 1-0-255-16-2-3-4-5), hardwareVersion (3), firmwareVersion (36),
    // model (1), focus (36.0), stubVersion (its bootloader's version, 3; -1: the sensor does not
    // tell it), bootloader (false: the sensor's application firmware),
    // completionDelay (ms; requests then complete that long after they were sent, not queued),
    // failingRequest (a request code of the start-up after its first request, which then fails
    // every time the sensor gets it), testClock (false; true: the host time of the sensor and of
    // its sensor object, which times its packets and the window in which the object drops them
    // after a configuration, moves only by 10 ms for each packet sent here and by
    // passDropWindow()).
    // Its sensor object appears in app.devices and starts up from the event loop.
    Q_INVOKABLE QString plugSensor(const QVariantMap &options = QVariantMap());
    // Whether the sensor object at this address has written the configuration last asked of it
    // (started up, nothing under way).
    Q_INVOKABLE bool sensorConfigured(const QString &address) const;
    // Moves the clock of a sensor on the test's clock past the packets that its object drops
    // after a configuration; false for a sensor on the real clock.
    Q_INVOKABLE bool passDropWindow(const QString &address);
    // An image of this version for sensors of this hardware version, put first in the
    // application's firmware catalogue (where a sensor finds it) until removeFirmwareImages().
    Q_INVOKABLE void addFirmwareImage(int hardwareVersion, int version);
    Q_INVOKABLE void removeFirmwareImages();
    // While held, the device at this address answers requests without reporting their
    // completions; the release lets the one in flight complete. False when there is no device.
    Q_INVOKABLE bool holdCompletions(const QString &address, bool hold);
    // How often the sensor at this address was told to restart into its bootloader (which
    // starts a firmware update); -1 when there is no sensor there.
    Q_INVOKABLE int bootloaderSwitches(const QString &address) const;
    // Pulls out the sensor at this address or port; its sensor object leaves app.devices.
    Q_INVOKABLE void unplugSensor(const QString &addressOrPort);
    Q_INVOKABLE QStringList pluggedSensors() const;
    // The sensor object in app.devices attached to the device at this address; null when none.
    Q_INVOKABLE QObject *sensorObject(const QString &address) const;
    // The aim the sensor reports from the next packet on. Keys, all optional: visible (true),
    // x and y (sensor pixels, 376 and 240 on the target's centre), roll and tilt (radians),
    // outOfZone, shifted, shiftedLeft (false), microphone (0).
    Q_INVOKABLE bool setAim(const QString &address, const QVariantMap &aim);
    // The next `packets` packets carry a shot heard at this microphone and shot level.
    Q_INVOKABLE bool fireShot(const QString &address, int microphone = 200, int shotLevel = 1000,
                              int packets = 1);
    // Sends packets of the current aim now; returns how many went out (none while the sensor
    // does not stream). The sensor object decodes them from the event loop.
    Q_INVOKABLE int sendPackets(const QString &address, int count);
    // A shooter in front of the sensor who aims and shoots on its own (SimulatedShooter). Pace
    // keys, all optional, in packets: raise (50), settle (500), follow (150), lower (100), and
    // spread (sensor pixels, 4). With `running` it shoots at the sensor's frame rate; without,
    // the test advances it with advanceShooter.
    Q_INVOKABLE bool startShooter(const QString &address, const QVariantMap &pace = QVariantMap(),
                                  bool running = true);
    Q_INVOKABLE void stopShooter(const QString &address);
    // Sends the next packets of the shooter's script at once; returns how many went out.
    Q_INVOKABLE int advanceShooter(const QString &address, int packets);
    Q_INVOKABLE int shooterShots(const QString &address) const;
    // Where the shooter's aim rests when shot `shot` (from 0) falls, in sensor pixels.
    Q_INVOKABLE QPointF shooterShotPoint(const QString &address, int shot) const;

    // --- The training database as stored
    // Every session the main database holds, read through a store of its own (not the
    // application's lists): uuid, shooter (name), target (uuid), distance and caliber (text
    // forms), and shots, in session order, each with the breach's x and y in target millimetres
    // and its result. Empty when the database cannot be opened.
    Q_INVOKABLE QVariantList storedSessions() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void recordOpenedUrl(const QUrl &url);

private:
    bool runPrintDialog(QPrinter *printer);
    static QImage grabPicture(QQuickItem *item);
    static bool writePng(const QImage &picture, const QString &path, QString *error);
    SimulatedSensor *simulatedSensor(const QString &address) const;
    SimulatedShooter *shooter(const QString &address) const;
    // Moves the test's clock of the sensor at this address (if it has one) by one packet.
    void tick(const QString &address);

    QPointer<AppData> m_app;
    QStringList m_openedUrls;
    bool m_printAnswer = false;
    QVariantList m_printDialogs;
    QList<QPointer<Firmware>> m_firmwareImages;
    QList<QPointer<Session>> m_sessions;
    QList<QPointer<RangeData>> m_ranges;
    std::unique_ptr<LivePractice> m_live;
    // The clocks of the sensors plugged on the test's clock, by address.
    QHash<QString, std::shared_ptr<ManualClock>> m_clocks;
    QScopedPointer<QTemporaryDir> m_scratch;
    // Writes the pictures one after the other; last, so that it is the first to go and waits
    // for what it still writes.
    QThreadPool m_pictureWriter;
};
