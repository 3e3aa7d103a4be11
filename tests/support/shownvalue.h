#pragma once

#include <QString>

// Whether a value rounds to the digits a text shows: within half a unit of the
// text's last decimal place ("2117.04" takes 2117.035 to 2117.045).
bool matchesShown(double value, const QString &shown);
