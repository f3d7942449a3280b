#include "calcoptions.h"

CalcOptions &calcOptions()
{
    static CalcOptions options;
    return options;
}
