#pragma once
// The option screen's setting (resource "Config/OptionSetting"): where its help button leads.
#include <string>
#include <string_view>

namespace tollmere {

struct OptionSetting {
  static constexpr std::string_view RESOURCE = "Config/OptionSetting";
  std::string helpLink;  // a web address; empty, the help button opens nothing

  // A missing asset, or a member of the wrong kind, is logged and leaves the field empty.
  static OptionSetting Load();
  static OptionSetting Parse(std::string_view text);
};

}  // namespace tollmere
