#include "result_texts.h"
