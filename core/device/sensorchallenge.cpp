#include "device/sensorchallenge.h"

#include "device/wirebytes.h"

namespace {

quint32 rotateLeft(quint32 value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

ByteVector sensorChallengeAnswer(const ByteVector &challenge)
{
    if (challenge.size() != 4)
        return ByteVector();
    // A mixing function of the program's own: every challenge bit reaches every answer bit, and
    // equal challenges give equal answers. It is not a secret and guards nothing.
    quint32 x = WireBytes::u32(challenge.constData()) ^ 0x5A17C3E9u;
    x *= 0x9E3779B1u;
    x ^= x >> 15;
    x = rotateLeft(x, 7) * 0x85EBCA77u;
    x ^= x >> 13;
    x *= 0xC2B2AE3Du;
    x ^= x >> 16;
    ByteVector answer(4);
    WireBytes::putU32(answer.data(), x);
    return answer;
}
