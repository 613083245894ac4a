#pragma once

#include <string>

#include "ExchangeFiles.h"

// What the user is told when an exchange file cannot be written or read: the file, the
// working directory it lies in and the system's reason, in one sentence.
std::string ExchangeFaultText(const ExchangeFault& fault);
