#pragma once

#include "device/bytevector.h"

// The host's answer to the 4-byte challenge that a sensor of protocol 17 or newer asks before it
// streams. Empty for a challenge that is not 4 bytes long. The sensor object sends it and the
// simulated sensor checks it; neither the challenge nor the answer is ever logged.
ByteVector sensorChallengeAnswer(const ByteVector &challenge);
