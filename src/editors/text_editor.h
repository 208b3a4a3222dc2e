#pragma once

// Text descriptions of partitions and zones (page "Текстовое описание
// раздело/зон"): up to 16 characters each, typed in place, padded with
// blanks to 16 when the installer leaves the table.

#include "common/user_message.h"
#include "editors/cell_traits.h"
#include "editors/grid_view.h"
#include "editors/key_filters.h"
#include "model/configuration.h"

#include <optional>

enum class TextTarget { Partition, Zone };

QString descriptionText(const Configuration &config, TextTarget target, int number);

// One key typed into a text cell (backspace as '\b'): filtered as the text
// key filter says and applied to the stored text. Returns the message of a
// refused non-Russian key; a key past 16 characters is dropped silently.
std::optional<UserMessage> typeDescriptionKey(Configuration &config, TextTarget target, int number, QChar key);

// Stores a text typed in place, upper-cased and padded with blanks to 16
// (the image keeps only texts of exactly 16 characters). A text with a
// character the key filter refuses, or longer than 16, changes nothing and
// returns false.
bool setDescriptionText(Configuration &config, TextTarget target, int number, const QString &text);
// Every cell of the two tables: text typed in place through the description
// filter, 16 characters; the cell opens on its text without trailing blanks.
CellTraits descriptionCellTraits(const Configuration &config, TextTarget target, int number);

// Leaving the table: every text shorter than 16 characters gets trailing blanks.
void padDescriptionTexts(Configuration &config);

// The two tables: rows "Раздел 1".."Раздел 32" / "Зона 1".."Зона 80",
// column "Текстовое описание".
GridView partitionTextsGrid(const Configuration &config);
GridView zoneTextsGrid(const Configuration &config);
