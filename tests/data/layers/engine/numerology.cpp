#include "numerology.h"

#include "reports/numerologyreport.h"
#include "special/petreport.h"
