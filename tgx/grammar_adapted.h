// Records the grammars fill by attribute propagation, field by field.
#pragma once

#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/fusion/include/std_pair.hpp>

#include "tgx/target_description.h"

// The member order must follow the order in which the grammar rules yield values: two swapped
// string members, such as name and description, would still compile but receive each other's text.
BOOST_FUSION_ADAPT_STRUCT(tarvix::tgx::ConfigSetting, value, name, description)
BOOST_FUSION_ADAPT_STRUCT(tarvix::tgx::TargetConfig, name, regAddr, bitMask, settings)
BOOST_FUSION_ADAPT_STRUCT(tarvix::tgx::PinGroup, name, members)
BOOST_FUSION_ADAPT_STRUCT(tarvix::tgx::ConfigOption, name, comment)

#include "tgx/device_map.h"
BOOST_FUSION_ADAPT_STRUCT(tarvix::tgx::MapEntry, deviceName, fileName)
