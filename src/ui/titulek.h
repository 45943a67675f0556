#pragma once
// Window titles that stay whole: a dialog laid out to its controls alone can
// be narrower than its title, and the window manager then cuts the title off.
class QWidget;

namespace tabulon {

// The width the window's title needs in a title bar: the text in a bold
// title font, centred between the window icon and three frame buttons.
int SirkaTitulku(const QWidget& okno);

// Makes the window at least SirkaTitulku wide. Call it once the window has
// its layout (a fixed-size layout would otherwise undo a plain minimum).
void ZajistiSirkuTitulku(QWidget& okno);

}  // namespace tabulon
