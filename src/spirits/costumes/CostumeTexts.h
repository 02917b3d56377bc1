#pragma once

#include "data/master/DataEnums.h"

/// Empty for a costume that the table does not have.
namespace vesper::CostumeTexts {

std::string name(CostumeType costume);
std::string description(CostumeType costume);

}  // namespace vesper::CostumeTexts
