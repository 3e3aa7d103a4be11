#pragma once

#include <QColor>
#include <QFont>

// How the benches' colour-scheme entries and fonts map onto this desktop.
namespace look {

// Colour-scheme entries: 1 desktop, 5 window background, 7 menu text, 8 window text,
// 10 active window border, 17 grey (disabled) text.
QColor scheme(int entry);

// The display face: "Century Gothic" where it exists, else a geometric sans of the same kind
// with Cyrillic, else the default sans.
QFont gothic(qreal pointSize, bool bold = true);

// The toolkit's default sans at a given size.
QFont sans(qreal pointSize);

} // namespace look
