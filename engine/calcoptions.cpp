#include "calcoptions.h"

thread_local CalcOptions g_calcOptions;
