#pragma once
#include <cstdint>
#include <string>

#include "cli/Cards.h"

namespace cli {

// "31.9 GB": bytes in the decimal units that cards are sold in, one decimal from 1 kB on.
std::string SizeText(std::uint64_t bytes);

// What zedcfg cards says of a card, one line: "/media/ann/ZED: vfat, 31.9 GB, 31.8 GB free,
// label "ZED", holds usercfg.txt and Save Config.txt".
std::string CardLine(const Card& card);

} // namespace cli
