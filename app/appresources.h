#pragma once

#include <QtGlobal>

// Resources compiled into the static libraries are only linked in when referenced; the entry
// point and the tests that need them call this first.
inline void initVelkoResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(qml);
    Q_INIT_RESOURCE(translations);
}
