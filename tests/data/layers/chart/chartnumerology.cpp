#include "engine/numerology.h"
#include "documents/printdocument.h"
