// The Ardix tool-chain's language library: its texts and dialog templates
// and nothing else, so another language is another build of this file.
#include "module.h"

extern const uilayer::ResourceTable ardix_lang_resources;
UILAYER_MODULE(&ardix_lang_resources)
