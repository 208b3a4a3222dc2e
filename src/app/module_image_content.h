#pragma once

// What an image read from the memory module holds. A module that was
// erased (every byte 0xFF), never written (every byte 0x00) or whose
// configuration area holds something else, such as program code, has no
// object description: decoding it would give garbage texts and values of
// 255. The window and the command line ask before such an image replaces
// what they hold.

#include "common/user_message.h"
#include "model/configuration_image.h"

#include <optional>

enum class ModuleImageContent {
    Configuration, // the first description line starts with "Наименование объекта="
    Erased,        // every byte 0xFF
    Blank,         // every byte 0x00
    NoDescription, // anything else without that description line
};

ModuleImageContent moduleImageContent(const ConfigurationImage &image);

// The question asked before an image without a configuration replaces the
// window's data or is written to a file; nothing for a configuration.
// `intoFile`: the command line writes a file rather than replacing data.
std::optional<UserMessage> noConfigurationQuestion(ModuleImageContent content, bool intoFile = false);
