// The configuration sequence: the range's wish (the target record) is written stage by stage,
// each stage only when its fields differ from what the sensor confirmed (or a full write is
// due); a wish that arrives during a run waits as the queued record and restarts the run.

#include "device/sensorchallenge.h"
#include "device/velkokr.h"
#include "device/wirebytes.h"

namespace {

// The order matters: stage 21 uploads the first template that is due in this order, and its
// completion takes id 4 as the last one, after which the run moves on to the trigger.
constexpr int templateIds[] = {1, 2, 4};

// Maps a template id to its index in m_templateDirty: 1 to 0, 2 to 1, and 4 to 2.
int templateSlot(int id)
{
    return id == 1 ? 0 : id == 2 ? 1 : 2;
}

// Leaves the length unset; a stage that sends a payload fills r.data afterwards.
VendorRequest outRequest(quint8 code, quint16 value, quint16 index = 0)
{
    VendorRequest r;
    r.request = code;
    r.value = value;
    r.index = index;
    return r;
}

} // namespace

// Picks the record that the latest wish went into, so that a caller who changes one field of
// state() does not undo a wish still under way. Before initialisation and when idle that is the
// confirmed record, while kicked it is the target, and during a run or after a stop it is the
// queued record if there is one.
const VelkoKR::FirmwareState &VelkoKR::_effectiveState() const
{
    if (!initialized() || m_syncStateStage == SyncIdle)
        return m_confirmed;
    if (m_syncStateStage == SyncKicked)
        return m_target;
    return m_stateQueued ? m_queued : m_target;
}

VelkoKR::FirmwareState VelkoKR::state() const
{
    return _effectiveState();
}

// Where the wish goes depends on the phase. Before initialisation it is kept as the confirmed
// record, which _finishInit() copies into the target. When idle it becomes the target and starts
// the kick timer; a further wish before the run begins just replaces that target.
void VelkoKR::setState(const FirmwareState &state)
{
    if (!initialized()) {
        m_confirmed = state;
        return;
    }
    if (m_syncStateStage == SyncIdle) {
        m_target = state;
        m_syncStateStage = SyncKicked;
        m_kickPending = true;
        m_kickTimer.start();
        return;
    }
    if (m_syncStateStage == SyncKicked) {
        m_target = state;
        return;
    }
    // The target must stay untouched here, because _syncCompleted() copies the acknowledged fields
    // from it. The queued record is taken over at the next step, which restarts the run at stage
    // 2.
    m_queued = state;
    m_stateQueued = true;
    if (!state.started && m_startPostponed) {
        // Streaming was stopped for a restart that is no longer wanted.
        m_confirmed.started = false;
        // The confirmed record still said started, since stage 2 leaves it so while a restart is
        // due. With both records now false and the postponement gone, the restarted run sees no
        // difference in `started`.
        m_target.started = false;
        m_startPostponed = false;
        set_started(false);
    }
}

// Spoils the confirmed gain so that stage 17 finds a difference: a gain of 64 goes out again
// although 64 was confirmed before. When idle, state() returns that same spoiled record, so the
// wanted gain has to be set on the copy before it is handed over.
void VelkoKR::forceWriteGain(quint8 gain)
{
    m_confirmed.gain = 255;
    FirmwareState s = state();
    s.gain = gain;
    setState(s);
}

// Works as forceWriteGain() does, with stage 16 as the one that finds the difference.
void VelkoKR::forceWriteShutter(quint16 shutter)
{
    m_confirmed.shutter = 65535;
    FirmwareState s = state();
    s.shutter = shutter;
    setState(s);
}

// Works as forceWriteGain() does, with stage 6 as the one that finds the difference.
void VelkoKR::forceWriteVref(quint8 vref)
{
    m_confirmed.vref = 255;
    FirmwareState s = state();
    s.vref = vref;
    setState(s);
}

// Begins the run for a kicked target. The pending flag is cleared first, so a second call for the
// same kick does nothing; the step then raises the stage from SyncKicked (1) to 2.
void VelkoKR::_syncFirmwareState()
{
    if (!m_kickPending)
        return;
    m_kickTimer.stop();
    m_kickPending = false;
    if (!m_startPostponed)
        _checkNeedStartPostpone();
    _nextSyncStateStage(false);
}

bool VelkoKR::_templatesDiffer() const
{
    for (int id : templateIds) {
        if (m_target.templateByte(id) != m_confirmed.templateByte(id) ||
            m_target.templateItems(id) != m_confirmed.templateItems(id))
            return true;
    }
    return false;
}

// Decides whether streaming must stop before the new values are written. Going from window size 80
// to 60 while streaming asks for a restart, whereas a gain going from 64 to 80 is written into the
// running stream. The flag is just set here; the completion of stage 2 or a reset clears it.
void VelkoKR::_checkNeedStartPostpone()
{
    const FirmwareState &t = m_target;
    const FirmwareState &c = m_confirmed;
    if (c.started && (t.mode != c.mode || t.windowSize != c.windowSize ||
                      t.primaryTemplate != c.primaryTemplate ||
                      t.secondaryTemplate != c.secondaryTemplate || _templatesDiffer()))
        m_restartNeeded = true;
}

void VelkoKR::_nextSyncStateStage(bool repeat)
{
    m_syncStepPending = true;
    m_syncStepRepeat = repeat;
    if (m_syncDriving)
        return;
    m_syncDriving = true;
    while (m_syncStepPending) {
        // Cleared before the step is taken, so that a request made by a completion inside
        // _submit() survives and keeps the loop going. A reset during the step clears it too,
        // which ends the loop.
        m_syncStepPending = false;
        _advanceSyncStateStage(m_syncStepRepeat);
    }
    m_syncDriving = false;
}

// Moves to the next stage that has something to send and submits that one request; stages without
// a difference are passed over in the loop. With `repeat` the current stage is built again, as for
// the next chunk of a template.
void VelkoKR::_advanceSyncStateStage(bool repeat)
{
    for (;;) {
        // A queued wish takes precedence over a repeat: the run starts over at stage 2 with the
        // new target, and fields already confirmed are skipped because they no longer differ.
        if (m_stateQueued) {
            m_target = m_queued;
            m_stateQueued = false;
            if (!m_startPostponed)
                _checkNeedStartPostpone();
            m_syncStateStage = 2;
        } else if (!repeat) {
            ++m_syncStateStage;
        }
        // A repeat holds for one pass. If the repeated stage has nothing to send, the next pass
        // must advance, or the loop would stay on it.
        repeat = false;
        const int stage = m_syncStateStage;
        if (stage == SyncIdle) {
            // Cleared only when a run gets to its end, so a full write that is restarted by a
            // queued wish is still a full write.
            m_forceFullWrite = false;
            for (bool &dirty : m_templateDirty)
                dirty = false;
            return;
        }
        if (stage < 2 || stage > SyncIdle) {
            qCCritical(lcKr, "unexpected m_syncStateStage=%d", stage);
            return;
        }
        VendorRequest request;
        bool dropSamples = false;
        if (!_buildSyncRequest(stage, request, dropSamples))
            continue;
        if (dropSamples)
            _ignoreData(100);
        if (stage == 2 || stage == 29)
            _clearReassembly();
        // Polling is on before the start request goes out, so the stream is being read from its
        // beginning. The stop at stage 29 turns it off after its completion instead.
        if (stage == 29 && request.request == 0x80 && usbDevice())
            usbDevice()->setPollingEnabled(true);
        if (!_submit(request)) {
            // No completion will follow a refused submission, so the run ends here. The confirmed
            // record keeps what was acknowledged up to this point.
            m_syncStateStage = SyncStopped;
            emit requestError();
        }
        return;
    }
}

// Fills in the request of a stage and returns true, or returns false when the stage has nothing to
// send. `drop` tells the caller to discard samples around the change.
bool VelkoKR::_buildSyncRequest(int stage, VendorRequest &r, bool &drop)
{
    const FirmwareState &t = m_target;
    const FirmwareState &c = m_confirmed;
    const bool all = m_forceFullWrite;
    // The plain stages: one field (or a group), sent when it differs or all are due.
    auto plain = [&](bool differs, quint8 code, quint16 value, quint16 index, bool drops) {
        if (!all && !differs)
            return false;
        r = outRequest(code, value, index);
        drop = drops;
        return true;
    };
    // Matches the condition under which stage 29 sends a start, so the challenge is handled just
    // when streaming is about to begin. Sensors with protocol 16 or lower skip it.
    const bool challengeApplies =
        protocolVersionMajor() >= 17 && t.started &&
        (m_startPostponed || all || t.started != c.started);

    switch (stage) {
    case 2:
        // Once the start is postponed the stream has already been stopped, and a second stop is
        // not needed.
        if (!m_restartNeeded || m_startPostponed)
            return false;
        r = outRequest(0x81, 0);
        drop = true;
        return true;
    case 3: {
        if (!plain(t.mode != c.mode || t.windowSize != c.windowSize ||
                       t.primaryTemplate != c.primaryTemplate ||
                       t.secondaryTemplate != c.secondaryTemplate,
                   0xBC, t.secondaryTemplate, 0, true))
            return false;
        // Eight bytes: mode, primary template, then centre x, centre y and window size with two
        // bytes each. The secondary template travels in the request's value. As the centre is
        // included, the completion confirms it too and stage 4 then finds no difference.
        r.data = ByteVector(8, 0);
        unsigned char *d = r.data.data();
        d[0] = quint8(t.mode);
        d[1] = t.primaryTemplate;
        WireBytes::putU16(d + 2, quint16(t.centerX));
        WireBytes::putU16(d + 4, quint16(t.centerY));
        WireBytes::putU16(d + 6, t.windowSize);
        return true;
    }
    case 4:
        return plain(t.centerX != c.centerX || t.centerY != c.centerY, 0x8C, quint16(t.centerX),
                     quint16(t.centerY), true);
    case 5:
        return plain(t.preview != c.preview, 0x84, quint16(t.preview), 0, true);
    case 6:
        return plain(t.vref != c.vref, 0x9D, t.vref, 0, false);
    case 7:
        // Request 0xBA carries a parameter number in its index: param22 goes out with index 22,
        // the frame rate with 21, the target size with 6, and the trigger mode and threshold with
        // 15 and 16.
        return plain(t.param1 != c.param1, 0xBA, t.param1, 1, true);
    case 8:
        return plain(t.param2 != c.param2, 0xBA, t.param2, 2, true);
    case 9:
        return plain(t.param22 != c.param22, 0xBA, t.param22, 22, true);
    case 10:
        return plain(t.param23 != c.param23, 0xBA, t.param23, 23, true);
    case 11:
        return plain(t.param18 != c.param18, 0xBA, t.param18, 18, true);
    case 12:
        return plain(t.param4 != c.param4, 0xBA, t.param4, 4, true);
    case 13:
        return plain(t.param5 != c.param5, 0xBA, t.param5, 5, true);
    case 14:
        return plain(t.frameRate != c.frameRate, 0xBA, t.frameRate, 21, true);
    case 15:
        return plain(t.targetSize != c.targetSize, 0xBA, t.targetSize, 6, false);
    case 16:
        return plain(t.shutter != c.shutter, 0x82, t.shutter, 0, false);
    case 17:
        return plain(t.gain != c.gain, 0x8B, t.gain, 0, false);
    case 18:
        return plain(t.option92 != c.option92, 0x92, t.option92, 0, false);
    case 19:
        return plain(t.option9E != c.option9E, 0x9E, t.option9E, 0, false);
    case 20:
        return plain(t.option9F != c.option9F, 0x9F, t.option9F, 0, false);
    case 21: {
        m_templateUpload = false;
        m_currentTemplate = 255;
        // The dirty flags stand in for `all` here. They are cleared template by template, while
        // `all` holds until the run ends and would select template 1 again on each return to this
        // stage.
        const bool dirty = m_templateDirty[0] || m_templateDirty[1] || m_templateDirty[2];
        if (!dirty && !_templatesDiffer())
            return false;
        for (int id : templateIds) {
            if (m_templateDirty[templateSlot(id)] || t.templateByte(id) != c.templateByte(id) ||
                t.templateItems(id) != c.templateItems(id)) {
                m_currentTemplate = quint8(id);
                break;
            }
        }
        if (m_currentTemplate == 255)
            return false;
        m_templateUpload = true;
        r = outRequest(0xB1, t.templateByte(m_currentTemplate), m_currentTemplate);
        drop = true;
        return true;
    }
    case 22: {
        if (!m_templateUpload)
            return false;
        const TemplateItems &items = t.templateItems(m_currentTemplate);
        // The confirmed items serve as the progress counter. Completion of stage 21 empties them
        // and each completed chunk is appended, so their size is the index of the next item to
        // send.
        const int sent = c.templateItems(m_currentTemplate).size();
        const int remaining = items.size() - sent;
        if (remaining <= 0)
            return false;
        // The smaller of 21 and what remains: a template of 50 items goes out as 21, 21 and 8.
        const int count = remaining > templateChunk - 1 ? templateChunk : remaining;
        m_templateChunkSent = count;
        r = outRequest(0xB2, quint16(count), m_currentTemplate);
        r.data.reserve(3 * count);
        for (int i = sent; i < sent + count; ++i) {
            const VelkoKrSolver::TemplateXyItem &item = items.at(i);
            r.data.append(quint8(item.x));
            r.data.append(quint8(item.y));
            r.data.append(item.inside);
        }
        drop = true;
        return true;
    }
    case 23:
        if (!m_templateUpload)
            return false;
        // Ends the upload, but m_currentTemplate is kept because the completion needs it to tell
        // whether another template may follow.
        m_templateUpload = false;
        r = outRequest(0xB3, 0, m_currentTemplate);
        drop = true;
        return true;
    case 24:
        return plain(t.triggerMode != c.triggerMode, 0xBA, t.triggerMode, 15, true);
    case 25:
        return plain(t.triggerThreshold != c.triggerThreshold, 0xBA, t.triggerThreshold, 16,
                     true);
    case 26:
        // Kept in step with the target without ever being sent.
        if (all || t.reserved != c.reserved)
            m_confirmed.reserved = t.reserved;
        return false;
    case 27:
        // Start-up may already have read a challenge, which then serves the first start. Stage 29
        // clears it after a start, so a later one reads a new challenge here.
        if (!challengeApplies || !m_challenge.isEmpty() || m_challengeAnswered)
            return false;
        r = VendorRequest();
        r.request = 0xA6;
        r.length = 4;
        drop = true;
        return true;
    case 28: {
        if (!challengeApplies || m_challengeAnswered)
            return false;
        const ByteVector answer = sensorChallengeAnswer(m_challenge);
        if (answer.isEmpty())
            return false;
        r = outRequest(0xA6, 0);
        r.data = answer;
        drop = true;
        return true;
    }
    case 29: {
        bool start = false;
        // A postponed start needs its own branch: the confirmed record still says started although
        // the sensor was stopped at stage 2, so comparing the two records would find nothing to
        // send.
        if (m_startPostponed) {
            if (!t.started)
                return false;
            start = true;
        } else {
            if (!all && t.started == c.started)
                return false;
            start = t.started;
        }
        r = outRequest(start ? 0x80 : 0x81, 0);
        drop = true;
        return true;
    }
    default:
        return false;
    }
}

// Records in the confirmed state what the finished request carried, then asks for the next step.
// The values come from the target, which still holds what was sent because a wish arriving
// meanwhile went to the queued record.
void VelkoKR::_syncCompleted(const VendorRequest &r)
{
    const int stage = m_syncStateStage;
    if (stage < 2 || stage > 29)
        return;
    if (!r.success) {
        // The fields of the failed stage stay unconfirmed, and no further step is requested.
        m_syncStateStage = SyncStopped;
        emit requestResponseError();
        return;
    }
    const quint32 generation = m_resetGeneration;
    FirmwareState &c = m_confirmed;
    const FirmwareState &t = m_target;
    bool repeat = false;
    switch (stage) {
    case 2:
        m_challengeAnswered = false;
        m_restartNeeded = false;
        if (t.started) {
            // The stop is part of a restart, so neither the confirmed record nor the started
            // property changes; receivers do not see the short interruption.
            m_startPostponed = true;
        } else {
            c.started = false;
            set_started(false);
        }
        break;
    case 3:
        c.mode = t.mode;
        c.windowSize = t.windowSize;
        c.primaryTemplate = t.primaryTemplate;
        c.secondaryTemplate = t.secondaryTemplate;
        c.centerX = t.centerX;
        c.centerY = t.centerY;
        set_adjustMode(c.mode == 1);
        set_mainMode(c.mode == 2);
        break;
    case 4:
        c.centerX = t.centerX;
        c.centerY = t.centerY;
        break;
    case 5:
        c.preview = t.preview;
        set_previewMode(c.preview == 1);
        break;
    case 6:
        c.vref = t.vref;
        break;
    case 7:
        c.param1 = t.param1;
        break;
    case 8:
        c.param2 = t.param2;
        break;
    case 9:
        c.param22 = t.param22;
        break;
    case 10:
        c.param23 = t.param23;
        break;
    case 11:
        c.param18 = t.param18;
        break;
    case 12:
        c.param4 = t.param4;
        break;
    case 13:
        c.param5 = t.param5;
        break;
    case 14:
        c.frameRate = t.frameRate;
        break;
    case 15:
        c.targetSize = t.targetSize;
        break;
    case 16:
        c.shutter = t.shutter;
        break;
    case 17:
        c.gain = t.gain;
        break;
    case 18:
        c.option92 = t.option92;
        break;
    case 19:
        c.option9E = t.option9E;
        break;
    case 20:
        c.option9F = t.option9F;
        break;
    case 21: {
        const int id = m_currentTemplate;
        c.templateByte(id) = t.templateByte(id);
        m_templateDirty[templateSlot(id)] = false;
        // The upload starts from nothing on the sensor's side of the record, so stage 22 counts
        // from item 0.
        c.templateItems(id).clear();
        if (t.templateItems(id).isEmpty()) {
            m_templateUpload = false;
            // An empty template needs neither items nor the closing request. After id 1 or 2 this
            // stage runs again to look for the next template; after id 4, stages 22 and 23 skip
            // themselves.
            repeat = id != 4; // the next template, or on past the upload after the last
        }
        break;
    }
    case 22: {
        const int id = m_currentTemplate;
        TemplateItems &confirmed = c.templateItems(id);
        confirmed += t.templateItems(id).mid(confirmed.size(), m_templateChunkSent);
        // With 50 items the confirmed size grows to 21, 42 and 50, and the stage repeats after the
        // first two chunks.
        repeat = confirmed != t.templateItems(id);
        break;
    }
    case 23:
        // After templates 1 and 2 the next template follows; after template 4 the trigger.
        if (m_currentTemplate != 4)
            m_syncStateStage = 20;
        break;
    case 24:
        c.triggerMode = t.triggerMode;
        break;
    case 25:
        c.triggerThreshold = t.triggerThreshold;
        break;
    case 27:
        m_challenge = r.data;
        break;
    case 28:
        m_challengeAnswered = true;
        break;
    case 29:
        m_challengeAnswered = false;
        c.started = t.started;
        if (r.request == 0x80) {
            // The challenge is used up by this start; an empty one makes stage 27 read another
            // before the next.
            m_challenge.clear();
        } else {
            if (usbDevice())
                usbDevice()->setPollingEnabled(false);
            _clearReassembly();
        }
        // Must precede set_started(): a receiver that answers with a stop through setState() would
        // otherwise take the postponed branch there and mark the sensor as stopped while it
        // streams.
        m_startPostponed = false;
        set_started(c.started);
        break;
    default:
        break;
    }
    // A receiver of a change above may have detached the sensor: that run is over.
    if (generation != m_resetGeneration)
        return;
    _nextSyncStateStage(repeat);
}
