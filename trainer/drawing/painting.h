#pragma once

// What the dialog's drawing helpers paint with: the window, the fonts of the board and the
// pictures. The dialog hands one to a helper together with the values it draws, so no helper
// needs the dialog itself.

#include "dialogwindow.h"
#include "font.h"
#include "picturelibrary.h"

// The fonts of the board and the two text lines above it, made once at start-up.
struct DialogFonts {
    platform::Font Font_Verdana20;
    platform::Font Font_Verdana48;
    platform::Font Font_Verdana64;
    platform::Font Font_Verdana80;
    platform::Font Font_Verdana84;
    platform::Font Font_Verdana14;
    platform::Font Font_Sans12;
    platform::Font Font_Sans14;
    platform::Font Font_Title;
    platform::Font Font_Instruction;
};

struct Painting {
    platform::DialogWindow& window;
    const DialogFonts& fonts;
    // Bound and released around every single picture.
    platform::PictureLibrary& pictures;

    // Picture `number` of the picture library into the rectangle, at the window's pixel ratio;
    // tells whether it was drawn, or why not.
    platform::PictureLibrary::Shown drawBitmap(int number, int x, int y, int width,
                                               int height) const;
};
