#pragma once

#include "catalogue.h"
#include "pages.h"

#include <QImage>

namespace bildwerk {

// One picture of the catalogue at scale 1 or 2: an opaque image of size × scale pixels whose
// device-pixel ratio is the scale.
QImage renderPicture(const PictureEntry& entry, const ProductDetails& product, int scale);

// The program's icon, square, transparent around its rounded corners.
QImage renderIcon(int pixels);

} // namespace bildwerk
