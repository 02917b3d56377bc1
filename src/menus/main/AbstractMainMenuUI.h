#pragma once

#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

/// A titled dialog that the main menu opens.
class AbstractMainMenuUI : public AbstractCommonDialog {};

}  // namespace vesper
