#include "special/psychomatrix.h"
