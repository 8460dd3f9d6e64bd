#include "judging.h"
