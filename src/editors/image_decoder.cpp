#include "image_decoder.h"

DecodeOutcome decodeImage(ConfigurationImage &, Configuration &config, NavigationTree &tree,
                          const DecodeProgressCallback &)
{
    config = Configuration{};
    tree.reset();
    return DecodeOutcome::Completed;
}
