// The simulated sensor's transport: opening, polling, submission and completion of requests,
// presence on the bus and the request log.

#include "device/simulatedsensor.h"

#include "device/wirebytes.h"

#include <QDateTime>

SimulatedSensor::SimulatedSensor(quint16 product, QObject *parent, quint16 vendor)
    : UsbDeviceBase(vendor, product, parent)
{
    // The address holds nothing but the two ids, so two simulated sensors with equal ids have
    // equal addresses.
    setAddress(QStringLiteral("SIM:VID_%1&PID_%2")
                   .arg(vendor, 4, 16, QLatin1Char('0'))
                   .arg(product, 4, 16, QLatin1Char('0'))
                   .toUpper());
    m_hw.powerOn();
    connect(&m_streamTimer, &QTimer::timeout, this, [this] { sendPacket(); });
}

SimulatedSensor::~SimulatedSensor()
{
    stopPolling();
    close();
}

// GCC 12 takes the data of a Qt container for a pointer into the container's 24-byte header and
// warns of every write past it; the block holds all 26 bytes written here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
ByteVector SimulatedSensor::makeFactoryBlock(quint32 calibratedDistance, quint16 centerX,
                                             quint16 centerY, float focus, quint16 model)
{
    // Bytes 8 to 11 and 16 to 23 stay zero. The model takes the last two bytes, 24 and 25.
    ByteVector block(26, 0);
    WireBytes::putU32(block.data(), calibratedDistance);
    WireBytes::putU16(block.data() + 4, centerX);
    WireBytes::putU16(block.data() + 6, centerY);
    WireBytes::putF32(block.data() + 12, focus);
    WireBytes::putU16(block.data() + 24, model);
    return block;
}
#pragma GCC diagnostic pop

void SimulatedSensor::Hardware::powerOn()
{
    mode = 1;
    primaryTemplate = 1;
    secondaryTemplate = 1;
    centerX = 376;
    centerY = 240;
    windowSize = 80;
    preview = 0;
    vref = 0;
    shutter = 30;
    gain = 64;
    option92 = 1;
    option9E = 0;
    option9F = 0;
    params.clear();
    templateBytes.clear();
    templates.clear();
    templateUploading = 0;
    streaming = false;
    challenge.clear();
    challengeAnswered = false;
    bootHeader.clear();
    // Nothing written to the flash survives a power cycle. It reads as 0xFF throughout, yet the
    // erased flag starts out false.
    flash = ByteVector(flashSize, 0xFF);
    erased = false;
    bytesWritten = 0;
    validated = false;
}

qint64 SimulatedSensor::hostTime() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

bool SimulatedSensor::open()
{
    if (opened())
        return true;
    // The injected errors come before the presence check, so they are raised for an unplugged
    // sensor too; a sensor that is merely absent fails without raising one here.
    if (m_openFailsNoDriver) {
        raiseErrorNoWinUsbDriver();
        return false;
    }
    if (m_openFailsPermission) {
        raiseErrorInsufficientPermission();
        return false;
    }
    if (!m_present)
        return false;
    markOpened(true);
    return true;
}

void SimulatedSensor::close()
{
    if (!opened())
        return;
    stopPolling();
    // The transfer in flight ends without a report.
    if (m_pendingActive) {
        // A timer may still carry the old ticket. With the flag cleared and the number moved on,
        // finishPending ignores it, even when a new request is pending by then.
        m_pendingActive = false;
        ++m_ticket;
        releaseAsyncSlot();
    }
    markOpened(false);
}

void SimulatedSensor::startPolling()
{
    if (pollingStarted() || !opened() || !m_hasStreamingPipe)
        return;
    markPollingStarted(true);
    updateAutoStream();
}

void SimulatedSensor::stopPolling()
{
    if (!pollingStarted())
        return;
    markPollingStarted(false);
    updateAutoStream();
}

// Counts from now: after 10 logged requests, nth = 1 stores 11, the number that the next logged
// request gets.
void SimulatedSensor::failNthRequest(int nth)
{
    if (nth > 0)
        m_failAt.insert(m_received + quint64(nth));
}

void SimulatedSensor::stallNthRequest(int nth)
{
    if (nth > 0)
        m_stallAt.insert(m_received + quint64(nth));
}

// A positive count fails that many requests with this code, a negative one fails them until it is
// cleared, and zero clears it.
void SimulatedSensor::failRequestCode(quint8 code, int times)
{
    if (times == 0)
        m_failCodes.remove(code);
    else
        m_failCodes.insert(code, times);
}

void SimulatedSensor::setShortTransfer(quint8 code, int bytes)
{
    if (bytes < 0)
        m_shortTransfers.remove(code);
    else
        m_shortTransfers.insert(code, bytes);
}

// Must run before the injection checks, which compare against the number it has just raised. The
// entry is a copy taken before the sensor answers, so it holds no reply.
void SimulatedSensor::logRequest(const VendorRequest &request, bool async)
{
    ++m_received;
    m_log.append({request, async});
    emit requestReceived(request);
}

bool SimulatedSensor::takeInjectedFailure(quint8 code)
{
    // Both sources are consulted, so a request that fails by its number also uses up one of its
    // code's count. With a count of 2, the second match brings it to 0 and removes the entry.
    bool fail = m_failAt.remove(m_received);
    auto it = m_failCodes.find(code);
    if (it != m_failCodes.end()) {
        fail = true;
        if (it.value() > 0 && --it.value() == 0)
            m_failCodes.erase(it);
    }
    return fail;
}

bool SimulatedSensor::takeInjectedStall()
{
    return m_stallAt.remove(m_received);
}

SimulatedSensor::Outcome SimulatedSensor::answer(VendorRequest &request)
{
    const bool injected = takeInjectedFailure(request.request);
    // The device acts on what it received even when the report of it gets lost on the way back.
    Outcome outcome = product() == VelkoUsbIds::bootloaderProduct ? answerBootloader(request)
                                                                  : answerApplication(request);
    if (outcome.ok) {
        // A limit only lowers the count: 4 turns a count of 26 into 4 and leaves a count of 2
        // alone. The default of -1 means no limit, while a stored 0 reports no bytes.
        const int limit = m_shortTransfers.value(request.request, -1);
        if (limit >= 0 && outcome.count > limit)
            outcome.count = limit;
    }
    if (injected)
        outcome = Outcome{false, -1};
    return outcome;
}

bool SimulatedSensor::vendorRequest(VendorRequest &request)
{
    if (!opened() || asyncRequestInFlight() || !isTransferable(request))
        return false;
    // An absent sensor receives nothing, so the request is neither logged nor counted towards an
    // injected failure.
    if (!m_present)
        return finishSyncRequest(request, false, -1);
    logRequest(request, false);
    // A stalled request is logged but not acted on, and here it fails at once without waiting for
    // its time-out.
    if (takeInjectedStall())
        return finishSyncRequest(request, false, -1);
    if (request.isRead())
        request.data.resize(request.length);
    const Outcome outcome = answer(request);
    return finishSyncRequest(request, outcome.ok, outcome.count);
}

bool SimulatedSensor::vendorRequestAsync(VendorRequest request)
{
    // Measures nesting: a submission made while another is still on the stack, as from a
    // completion that runs inside the call, raises the depth to 2. The guard lowers it on every
    // return path.
    ++m_submitDepth;
    m_maxSubmitDepth = qMax(m_maxSubmitDepth, m_submitDepth);
    struct DepthGuard
    {
        int &depth;
        ~DepthGuard() { --depth; }
    } guard{m_submitDepth};

    // The slot is claimed last, so that a request turned down by the other checks does not leave
    // it taken.
    if (!opened() || !isTransferable(request) || !claimAsyncSlot())
        return false;
    if (!m_present || m_refuseSubmits != 0) {
        // A positive count is used up one refusal at a time; a negative one refuses without end.
        if (m_refuseSubmits > 0)
            --m_refuseSubmits;
        ++m_refusedSubmissions;
        releaseAsyncSlot();
        return false;
    }
    logRequest(request, true);
    if (request.isRead())
        request.data.resize(request.length);
    if (takeInjectedStall()) {
        // The sensor never answers; the transport gives up when the time-out has passed.
        m_pending = request;
        m_pendingOutcome = Outcome{false, -1};
        m_pendingActive = true;
        const quint64 ticket = ++m_ticket;
        // A request with a time-out of 0 takes the transport's own bound instead.
        const int timeout = request.timeout ? int(request.timeout) : m_timeoutBound;
        QTimer::singleShot(timeout, this, [this, ticket] { finishPending(ticket); });
        return true;
    }
    // The sensor changes state here, at submission, in every completion mode; a delay holds back
    // only the report.
    const Outcome outcome = answer(request);

    if (m_completionMode == CompleteImmediately) {
        completeAsyncRequest(request, outcome.ok, outcome.count);
        return true;
    }
    m_pending = request;
    m_pendingOutcome = outcome;
    m_pendingActive = true;
    const quint64 ticket = ++m_ticket;
    const int delay = m_completionMode == CompleteDelayed ? qMax(0, m_completionDelay) : 0;
    QTimer::singleShot(delay, this, [this, ticket] { finishPending(ticket); });
    return true;
}

// A timer that fires during the hold is dropped by finishPending, so the release has to set a new
// one. The pending request then ends on the next pass of the event loop, even if its own delay has
// not yet run out.
void SimulatedSensor::holdCompletions(bool hold)
{
    m_holdCompletions = hold;
    if (hold || !m_pendingActive)
        return;
    const quint64 ticket = m_ticket;
    QTimer::singleShot(0, this, [this, ticket] { finishPending(ticket); });
}

void SimulatedSensor::finishPending(quint64 ticket)
{
    if (!m_pendingActive || ticket != m_ticket || m_holdCompletions)
        return;
    // The pending state is cleared and the request copied out first, because a handler run by the
    // completion may submit again and fill the same members.
    m_pendingActive = false;
    const VendorRequest request = m_pending;
    m_pending = VendorRequest();
    completeAsyncRequest(request, m_pendingOutcome.ok, m_pendingOutcome.count);
}

void SimulatedSensor::unplug()
{
    if (!m_present)
        return;
    m_present = false;
    m_hw.streaming = false;
    updateAutoStream();
    // The transfer in flight ends with an error, as the bus reports a removed device.
    if (m_pendingActive) {
        m_pendingOutcome = Outcome{false, -1};
        // The new ticket cancels the timer set at submission, so a long delay or a stall ends on
        // the next pass of the event loop, unless completions are held.
        const quint64 ticket = ++m_ticket;
        QTimer::singleShot(0, this, [this, ticket] { finishPending(ticket); });
    }
}

void SimulatedSensor::plug()
{
    if (m_present)
        return;
    m_present = true;
    // The sensor returns in its power-on state, but the request log, the request count and the
    // injected failures carry over.
    m_hw.powerOn();
}

// A read of 4 bytes with code 0x9e, value 3 and index 0 gives "9E v=3 in=4": a zero value or index
// is left out.
QString SimulatedSensor::describe(const VendorRequest &request)
{
    QString text = QStringLiteral("%1").arg(request.request, 2, 16, QLatin1Char('0')).toUpper();
    if (request.value)
        text += QStringLiteral(" v=%1").arg(request.value);
    if (request.index)
        text += QStringLiteral(" i=%1").arg(request.index);
    if (request.isRead())
        text += QStringLiteral(" in=%1").arg(request.length);
    else if (!request.data.isEmpty())
        text += QStringLiteral(" out=%1").arg(request.data.size());
    return text;
}

QStringList SimulatedSensor::requestSummary() const
{
    QStringList lines;
    lines.reserve(m_log.size());
    for (const LoggedRequest &logged : m_log)
        lines.append(describe(logged.request) + (logged.async ? QString() : QStringLiteral(" sync")));
    return lines;
}

#include "moc_simulatedsensor.cpp"
