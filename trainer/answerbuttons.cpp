#include "answerbuttons.h"
