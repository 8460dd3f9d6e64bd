#pragma once

// The page from which a page switch is measured: another page of the same kind, so that each
// switch takes down and builds up comparable answer input.

#include "window/trainerdlg.h"

inline int Page_Before(int page) {
    switch (page) {
    case Page_Transpose:
        return Page_Sum;
    case Page_Sum:
        return Page_Transpose;
    case Page_Scalar:
        return Page_Product;
    case Page_Product:
        return Page_Scalar;
    case Page_Determinant:
        return Page_Inverse;
    case Page_Inverse:
        return Page_Special;
    case Page_Special:
        return Page_Determinant;
    default:
        return Page_Product;
    }
}
