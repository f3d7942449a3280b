#include "app/core/configfile.h"
#include "app/zonum.h"
#include "../panels/panelfill.h"
