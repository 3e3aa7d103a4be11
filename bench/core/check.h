#pragma once

#include <QtGlobal>

// A check that every build keeps, unlike Q_ASSERT: where a broken assumption would index out of
// bounds or lay a window out wrongly, the program stops and says what broke instead of going on.
inline void require(bool condition, const char *what)
{
    if (!condition)
        qFatal("%s", what);
}
