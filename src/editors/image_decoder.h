#pragma once

// Rebuilds the configuration and the navigation tree from an image, through
// the same operations the editors use, so a decoded configuration is in the
// state the editors would have left it in.

#include "common/decode_progress.h"
#include "model/configuration.h"
#include "model/configuration_image.h"
#include "model/navigation_tree.h"

enum class DecodeOutcome { Completed, Cancelled };

// The image is non-const: an out-of-range frequency letter byte of a radio
// expander is reset to 0 in it. On Cancelled the configuration and tree hold
// whatever had been decoded so far.
//
// Decoding starts from a fresh model, so nothing of the previous object
// survives. Any 8192 bytes decode; what the editors could not show is
// repaired on the way in:
// - a count byte is bounded to its list's capacity, and only fitted keypads
//   and ГН-8 devices get their partition rows;
// - a zone type code other than 1..15 gives "Выключена"; a loop code
//   outside 1..4 gives the zone's default loop ("Адресный" for zones 1..64,
//   "С окон. резистором" for 65..80);
// - a radio period nibble above 5 gives "10 сек"; a frequency letter outside
//   1..4 keeps 1; a network number of 0 becomes 1;
// - a keypad sound mode above 2 gives "отключение в ручную"; a reader type
//   above 1 gives "Ольвек-Р"; a siren trigger limit of 3 gives "без
//   ограничений"; a dialler protocol byte other than 1 or 2 gives "Ademco
//   Contact ID"; a ГН-9 identifier nibble above 9 reads as "1";
// - a ГН-12 attempt count of 8, series delay above 4 or mode 3 gives the
//   first choice of its list;
// - a user record with a password byte above 99 or a user number outside
//   1..99 is no user; a later record for the same user number wins;
// - a relay row naming no algorithm 1..16 or no existing output stays
//   unused; a source number outside 1..99 is left empty;
// - an event algorithm whose source code is unknown keeps "Раздел";
// - a partition's zones come back only when the stored union of user
//   partitions and the decoded users both reach it;
// - texts lose their 0x00 and 0xFF bytes and are padded with blanks to 16.
DecodeOutcome decodeImage(ConfigurationImage &image, Configuration &config, NavigationTree &tree,
                          const DecodeProgressCallback &progress = {});
