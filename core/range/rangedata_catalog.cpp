// RangeData: the catalogue of stored sessions, the choices remembered per shooter (default
// target, distance and calibre per target) and the zoom of the target view.

#include "range/rangedata.h"

#include "appservices.h"
#include "records/shooter.h"
#include "settings.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QByteArray>
#include <QPointer>
#include <QtEndian>

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

// Writes the eight bytes of the value's bit pattern in little-endian order, so a record reads the
// same whatever the machine's byte order. Going through memcpy and an integer keeps the exact bits
// and needs no alignment at the target, which matters because the zoom record places its doubles
// at odd offsets.
void putDouble(char *at, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, at);
}

// The inverse of putDouble: eight little-endian bytes become the same bit pattern again. Any
// pattern is accepted, NaN and infinity included, so the caller has to check the result.
double getDouble(const char *at)
{
    const quint64 bits = qFromLittleEndian<quint64>(at);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

// ---- Catalogue

void RangeData::setupCatalog()
{
    // The order matters here: the filter is configured before the store's list is attached, and
    // the signal handlers are connected before the first shooter is chosen at the end, because
    // that choice relies on them to pick a session.
    SessionsProxyModel *filter = catalogSessions();
    Storage *st = storage();
    filter->setFilterRole(Qt::UserRole);
    filter->setSortRole(Qt::UserRole);
    filter->sort(0, Qt::AscendingOrder);
    // The shooter the catalogue starts with filters before the store's sessions come in: they are
    // filtered once and only that shooter's are sorted, rather than all sorted and then all
    // filtered again when the shooter is chosen below.
    if (st && !catalogSelectedShooter() && st->sortedShooters()->count() > 0)
        filter->set_filterShooter(qobject_cast<Shooter *>(st->sortedShooters()->get(0)));
    if (st)
        filter->setSourceModel(st->sessionList());
    connect(this, &RangeData::catalogSelectedShooterChanged, this,
            &RangeData::onCatalogSelectedShooterChanged);
    // While the store is still being listed, the catalogue shows the sessions as they come; in
    // the end it has chosen as it would have with every session there, unless the user chose.
    connect(this, &RangeData::catalogSelectedSessionChanged, this, [this] {
        // Tells the range's own choice from any other: selectFirstSession raises
        // m_choosingFirstSession around its setter, so a change that arrives without it ends the
        // automatic following of the first row.
        if (!m_choosingFirstSession)
            m_firstSessionChosen = false;
    });
    // The signal comes from the proxy, so first is a row of the filtered and sorted list, not of
    // the store's list.
    connect(filter, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int) { onCatalogSessionsInserted(first); });
    if (st) {
        connect(st, &Storage::sessionsListedChanged, this, [this](bool listed) {
            if (listed && m_firstSessionChosen &&
                !(mode() == CatalogMode && catalogStep() == SessionViewStep))
                selectFirstSession();
        });
    }
    // A deleted practice is no longer the choice, from the moment it leaves the store's list:
    // the record itself may outlive the deletion for a while.
    if (st) {
        // The handler runs before the rows go, while at(row) still returns the sessions being
        // removed. Clearing the selection also ends the loop through its condition.
        QQmlObjectListModel<Session> *sessions = st->sessionList();
        connect(sessions, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, sessions](const QModelIndex &, int first, int last) {
                    for (int row = first; row <= last && catalogSelectedSession(); ++row) {
                        if (sessions->at(row) == catalogSelectedSession())
                            set_catalogSelectedSession(nullptr);
                    }
                });
    }
    // Goes through onCatalogSelectedShooterChanged, connected above, which applies the shooter's
    // filter and then selects the first session.
    selectFirstShooterIfNone();
}

void RangeData::selectFirstShooterIfNone()
{
    Storage *st = storage();
    if (catalogSelectedShooter() || !st || st->sortedShooters()->count() == 0)
        return;
    set_catalogSelectedShooter(qobject_cast<Shooter *>(st->sortedShooters()->get(0)));
}

// The filter has to change before the selection, so that row 0 is already a session of the new
// shooter.
void RangeData::onCatalogSelectedShooterChanged(Shooter *shooter)
{
    SessionsProxyModel *filter = catalogSessions();
    if (!filter)
        return;
    filter->set_filterShooter(shooter);
    selectFirstSession();
}

void RangeData::selectFirstSession()
{
    SessionsProxyModel *filter = catalogSessions();
    m_choosingFirstSession = true;
    set_catalogSelectedSession(filter && filter->count() > 0
                                   ? qobject_cast<Session *>(filter->get(0))
                                   : nullptr);
    m_choosingFirstSession = false;
    // Set after the setter and also when the list was empty: the selection is then null, and the
    // first session to arrive at row 0 during listing is still picked up by
    // onCatalogSessionsInserted.
    m_firstSessionChosen = true;
}

void RangeData::onCatalogSessionsInserted(int first)
{
    // Once listing is over, an inserted session no longer moves the selection. During listing, an
    // open session stays open and only its neighbours are worked out again; otherwise only an
    // insertion at row 0 can give the list a new first session, so one at row 3, for example,
    // changes nothing.
    Storage *st = storage();
    if (!st || !st->listingSessions())
        return;
    if (mode() == CatalogMode && catalogStep() == SessionViewStep)
        updateSessionNeighbours();
    else if (first == 0 && m_firstSessionChosen)
        selectFirstSession();
}

void RangeData::_updateSelection()
{
    Storage *st = storage();
    const int sessions = st ? st->checkedSessionCount() : 0;
    const int shooters = st ? st->checkedShooterCount() : 0;
    // Only sessions can be exported, while shooters can also be deleted: with two shooters and no
    // session checked, delete is enabled and export is not.
    set_catalogExportEnabled(sessions != 0);
    set_catalogDeleteEnabled(sessions != 0 || shooters != 0);
}

void RangeData::exportSessions(QUrl url)
{
    Storage *st = storage();
    if (!st)
        return;
    // The job needs every session, and checked sessions may be still unlisted.
    st->listSessionsNow();
    const QList<Session *> sessions = st->checkedSessions();
    if (!sessions.isEmpty())
        st->exportSessions(sessions, url);
}

void RangeData::catalogDeleteSelection()
{
    Storage *st = storage();
    if (!st)
        return;
    // Listing has to be complete before the checks are collected, as in exportSessions, or checked
    // sessions that are still unlisted would be left out.
    st->listSessionsNow();
    const QList<Session *> sessions = st->checkedSessions();
    QList<Shooter *> shooters = st->checkedShooters();
    // Checked sessions go without their shooters; shooters only when no session is checked.
    if (!sessions.isEmpty())
        shooters.clear();
    // With one session and two shooters checked, only the session is passed on here; the shooters
    // remain.
    st->deleteSessions(sessions, shooters);
}

void RangeData::gotoSelectSessionStep()
{
    if (mode() == CatalogMode && catalogStep() == SessionViewStep)
        set_catalogStep(SelectSessionStep);
}

void RangeData::gotoSessionViewStep()
{
    // A session without shots is not opened, nor is one opened over another that is already in
    // view.
    Session *selected = catalogSelectedSession();
    if (mode() != CatalogMode || catalogStep() == SessionViewStep || !selected ||
        selected->summaryShotCount() == 0)
        return;
    // The list stays while the practice is read (see gotoSession).
    Storage *st = storage();
    if (selected->requiresFetchMore() && st) {
        // The read can take a while and let other events run, so everything checked before it is
        // checked again: the session may have been deleted, the mode or step changed, or another
        // session selected. The guarded pointer becomes null if the session is destroyed.
        const QPointer<Session> opening(selected);
        if (!st->sessionFetchMore(selected) || !opening || mode() != CatalogMode ||
            catalogStep() == SessionViewStep || catalogSelectedSession() != opening)
            return;
    }
    // The step comes first because gotoSession returns at once in any other step.
    set_catalogStep(SessionViewStep);
    gotoSession(selected);
}

void RangeData::gotoSession(Session *s)
{
    if (mode() != CatalogMode || catalogStep() != SessionViewStep || !s)
        return;
    Storage *st = storage();
    // Read before anything changes: the range shows what it showed while another program's lock
    // holds the read back (it is tried again while the window draws), and a practice that could
    // not be read is not shown as if it held no shot; the store says why. The practice may have
    // gone meanwhile, or another been shown.
    if (s->requiresFetchMore() && st) {
        // Two things are watched across the read: the session to open, which may be destroyed, and
        // the session on show, which may have been replaced. If either happened, this request is
        // dropped and the newer state stands.
        const QPointer<Session> opening(s);
        const QPointer<Session> shown(session());
        if (!st->sessionFetchMore(s) || !opening || mode() != CatalogMode ||
            catalogStep() != SessionViewStep || session() != shown)
            return;
    }
    set_catalogSelectedSession(s);
    Session *current = session();
    // A session left behind without any shot is taken out of the store's list. Its connections to
    // this range are cut first, so nothing it emits on the way out is handled here. The selection
    // already points to the new session, so the removal handler from setupCatalog leaves it alone.
    if (current && current != s && current->summaryShotCount() == 0 && st) {
        disconnect(current, nullptr, this, nullptr);
        st->sessionList()->remove(current);
    }
    set_session(s);
    hardware()->set_session(nullptr);
    set_selectedShot(s->shotList()->isEmpty() ? nullptr : s->shotList()->at(0));
    // Shown: the user's choice from now on.
    m_firstSessionChosen = false;
    updateSessionNeighbours();
}

// Uses the same rule as the previous and next steps: sessions without shots do not count. With
// shot counts 5, 0 and 3 and row 0 on show, row 1 is skipped and row 2 makes next available, while
// previous stays unavailable. If the selected session is not in the list, both are false.
void RangeData::updateSessionNeighbours()
{
    SessionsProxyModel *filter = catalogSessions();
    const int row = filter->indexOf(catalogSelectedSession());
    bool before = false;
    bool after = false;
    for (int i = 0; i < filter->count(); ++i) {
        const Session *other = qobject_cast<Session *>(filter->get(i));
        if (!other || other->summaryShotCount() == 0 || row < 0)
            continue;
        if (i < row)
            before = true;
        else if (i > row)
            after = true;
    }
    set_previousSessionAvailable(before);
    set_nextSessionAvailable(after);
}

void RangeData::gotoPreviousSession()
{
    Session *selected = catalogSelectedSession();
    if (catalogStep() != SessionViewStep || !selected)
        return;
    SessionsProxyModel *filter = catalogSessions();
    // For a session that is not in the list the index is -1, so the walk would start at -2 and
    // nothing happens.
    for (int i = filter->indexOf(selected) - 1; i >= 0; --i) {
        Session *other = qobject_cast<Session *>(filter->get(i));
        if (other && other->summaryShotCount() != 0) {
            // The walk ends at the first session with shots, even if gotoSession then fails to
            // read it; no further one is tried.
            gotoSession(other);
            return;
        }
    }
}

void RangeData::gotoNextSession()
{
    Session *selected = catalogSelectedSession();
    if (catalogStep() != SessionViewStep || !selected)
        return;
    SessionsProxyModel *filter = catalogSessions();
    const int row = filter->indexOf(selected);
    // A session that is not in the list starts the walk at the first row.
    for (int i = row + 1; i < filter->count(); ++i) {
        Session *other = qobject_cast<Session *>(filter->get(i));
        if (other && other->summaryShotCount() != 0) {
            gotoSession(other);
            return;
        }
    }
}

// ---- Stored choices

QString RangeData::settingsKeyName(const QString &name)
{
    // The percent sign is escaped too, so that two names cannot share a key: "a/b" becomes
    // "a%2Fb", while a name that is literally "a%2Fb" becomes "a%252Fb".
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('%'))
            escaped += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            escaped += QStringLiteral("%2F");
        else if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("%5C");
        else
            escaped += c;
    }
    return escaped;
}

QString RangeData::defaultTargetKey(const QString &shooterName)
{
    return QStringLiteral("shooters/") + settingsKeyName(shooterName) +
           QStringLiteral("/defaultTarget");
}

// The target's uuid forms its own level of the path, unescaped, so each target keeps its own
// distance for a shooter. An empty name is not handled here; the storage methods refuse it before
// they build a key.
QString RangeData::distanceKey(const QString &shooterName, const QString &targetUuid)
{
    return QStringLiteral("shooters/") + settingsKeyName(shooterName) + QLatin1Char('/') +
           targetUuid + QStringLiteral("/distance");
}

QString RangeData::caliberKey(const QString &shooterName, const QString &targetUuid)
{
    return QStringLiteral("shooters/") + settingsKeyName(shooterName) + QLatin1Char('/') +
           targetUuid + QStringLiteral("/caliber");
}

// Each UTF-8 byte turns into two hex digits, so the part after "target/" starts with 7a6f6f6d, the
// bytes of "zoom".
QString RangeData::zoomKey(const QString &shooterName, const QString &targetUuid)
{
    // Hex digits: no character of the name can change the key's path.
    const QByteArray text = (QStringLiteral("zoom") + targetUuid + shooterName).toUtf8();
    return QStringLiteral("target/") + QString::fromLatin1(text.toHex());
}

QString RangeData::encodeZoom(double zoomLevel, const QPointF &center)
{
    // Byte 0 holds the version, bytes 1 to 8 the zoom, 9 to 16 the centre's x and 17 to 24 its y:
    // 25 bytes, or 50 hex digits. The values are not checked here; _targetZoomStorage does that
    // before it calls. A change of this layout has to be matched in decodeZoom.
    QByteArray record(zoomRecordSize, '\0');
    char *b = record.data();
    b[0] = char(zoomRecordVersion);
    putDouble(b + 1, zoomLevel);
    putDouble(b + 9, center.x());
    putDouble(b + 17, center.y());
    return QString::fromLatin1(record.toHex());
}

bool RangeData::decodeZoom(const QString &text, double &zoomLevel, QPointF &center)
{
    if (text.size() != zoomRecordSize * 2)
        return false;
    const QByteArray hex = text.toLatin1();
    // QByteArray::fromHex skips characters that are not hex digits instead of failing, so they are
    // rejected beforehand. The cast is needed because isxdigit is undefined for negative char
    // values.
    for (const char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    const QByteArray record = QByteArray::fromHex(hex);
    if (record.size() != zoomRecordSize || quint8(record.at(0)) != zoomRecordVersion)
        return false;
    const double zoom = getDouble(record.constData() + 1);
    const QPointF point(getDouble(record.constData() + 9), getDouble(record.constData() + 17));
    // A damaged record must not hand the target view a zoom it cannot draw.
    if (!std::isfinite(zoom) || !(zoom > 0) || !std::isfinite(point.x()) ||
        !std::isfinite(point.y()))
        return false;
    // The outputs are written only once every check has passed, so after a false result the
    // caller's variables are unchanged.
    zoomLevel = zoom;
    center = point;
    return true;
}

bool RangeData::_selectedTargetStorage(bool store)
{
    Session *s = session();
    const QString name = shooterName();
    if (!s || name.isEmpty())
        return false;
    const QString key = defaultTargetKey(name);
    if (store) {
        const TargetDescriptor *target = s->targetDescriptor();
        if (!target)
            return false;
        Settings::setValue(key, target->uuid());
        return true;
    }
    // A stored uuid that the target catalogue does not find leaves the session's target as it is.
    TargetManager *manager = targetManager();
    TargetDescriptor *target =
        manager ? manager->findByUuid(Settings::stringValue(key, QString())) : nullptr;
    if (!target)
        return false;
    s->set_targetDescriptor(target);
    return true;
}

bool RangeData::_selectedTargetParametersStorage(bool store)
{
    Session *s = session();
    const QString name = shooterName();
    // The keys contain the target's uuid, so the session needs its target before its distance and
    // calibre can be stored or applied.
    const TargetDescriptor *target = s ? s->targetDescriptor() : nullptr;
    if (!target || name.isEmpty())
        return false;
    const QString distance = distanceKey(name, target->uuid());
    const QString caliber = caliberKey(name, target->uuid());
    if (store) {
        // NaN stands for a value that is not set, and the pair is stored only when both are there.
        if (_storingSelectedTargetParameters() || std::isnan(s->distance().value()) ||
            std::isnan(s->caliber().value()))
            return false;
        Settings::setValue(distance, s->distance().toString());
        Settings::setValue(caliber, s->caliber().toString());
        return true;
    }

    const QString distanceText = Settings::stringValue(distance, QString());
    const QString caliberText = Settings::stringValue(caliber, QString());
    if (distanceText.isEmpty() || caliberText.isEmpty())
        return false;
    RealValue storedDistance;
    bool found = false;
    // The distance is matched by its text against those the target offers, and the offered value
    // itself is used; a stored distance that the target does not offer makes the whole call fail.
    // The calibre is parsed from its text instead, and is refused if that gives NaN.
    for (const QVariant &offered : target->distances()) {
        const RealValue value = offered.value<RealValue>();
        if (value.toString() == distanceText) {
            storedDistance = value;
            found = true;
            break;
        }
    }
    const RealValue storedCaliber = RealValue::fromString(caliberText, true);
    if (!found || std::isnan(storedCaliber.value()))
        return false;
    // Both values are valid by now, so they are applied together or not at all. The flag makes a
    // store that is triggered between the two setters return false; without it, the new distance
    // would be written along with the session's old calibre.
    set__storingSelectedTargetParameters(true);
    s->set_distance(storedDistance);
    s->set_caliber(storedCaliber);
    set__storingSelectedTargetParameters(false);
    return true;
}

bool RangeData::_targetZoomStorage(bool store)
{
    const Session *s = session();
    const QString name = shooterName();
    const TargetDescriptor *target = s ? s->targetDescriptor() : nullptr;
    // Only a live session stores or takes over a zoom, so looking at a stored one does not touch
    // the shooter's choice.
    if (!s || !s->live() || name.isEmpty() || !target)
        return false;
    const QString key = zoomKey(name, target->uuid());
    if (store) {
        const QVariant zoom = savedTargetZoomLevel();
        const QVariant center = savedTargetCenter();
        if (!zoom.isValid() || !center.isValid())
            return false;
        bool ok = false;
        const double level = zoom.toDouble(&ok);
        const QPointF point = center.toPointF();
        // The same limits as in decodeZoom, so what is written can be read back. Zero and negative
        // levels are refused as well as NaN and infinity.
        if (!ok || !std::isfinite(level) || !(level > 0) || !std::isfinite(point.x()) ||
            !std::isfinite(point.y()))
            return false;
        Settings::setValue(key, encodeZoom(level, point));
        return true;
    }
    double level = 0.0;
    QPointF point;
    if (!decodeZoom(Settings::stringValue(key, QString()), level, point))
        return false;
    set_savedTargetZoomLevel(QVariant(level));
    set_savedTargetCenter(QVariant(point));
    return true;
}

bool RangeData::storeTargetZoom()
{
    return _targetZoomStorage(true);
}

void RangeData::onZoomChanged()
{
    // Changes during the wait do not restart the timer, so steady zooming cannot put the store
    // off. With a delay of 500 ms, changes at 0, 200 and 400 ms lead to one store at about 500 ms,
    // which reads the properties then and so gets the latest values.
    if (saveTargetZoomPending())
        return;
    set_saveTargetZoomPending(true);
    m_zoomTimer.start();
}

void RangeData::onZoomTimer()
{
    // The pending flag is cleared whether or not the store succeeded, so the next change can start
    // the timer again.
    storeTargetZoom();
    set_saveTargetZoomPending(false);
}
