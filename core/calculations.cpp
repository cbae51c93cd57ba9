#include "calculations.h"
