#pragma once

// The page from which a page switch is measured: another page of the same kind, so that each
// switch takes down and builds up comparable answer input.

#include "window/trainerdlg.h"

inline Page pageBefore(Page page) {
    switch (page) {
    case Page::Transpose:
        return Page::Sum;
    case Page::Sum:
        return Page::Transpose;
    case Page::Scalar:
        return Page::Product;
    case Page::Product:
        return Page::Scalar;
    case Page::Determinant:
        return Page::Inverse;
    case Page::Inverse:
        return Page::Special;
    case Page::Special:
        return Page::Determinant;
    default:
        return Page::Product;
    }
}
