#pragma once

// The page from which a page switch is measured: another page of the same kind, so that each
// switch takes down and builds up comparable answer input.

#include "window/trainerdlg.h"

inline int pageBefore(int page) {
    switch (page) {
    case kPageTranspose:
        return kPageSum;
    case kPageSum:
        return kPageTranspose;
    case kPageScalar:
        return kPageProduct;
    case kPageProduct:
        return kPageScalar;
    case kPageDeterminant:
        return kPageInverse;
    case kPageInverse:
        return kPageSpecial;
    case kPageSpecial:
        return kPageDeterminant;
    default:
        return kPageProduct;
    }
}
