#include "corvane/agent_view/navigation_policy.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(NavigationPolicy, KnowsWebServersByWhatMattersOfTheirAddress) {
  for (const std::string_view url : {"https://Shop.Example", "HTTPS://user:pass@shop.example:443/a?b#c",
                                     "https://shop.example\\@evil.example/", "https://shop.example:?x"}) {
    EXPECT_EQ(webOrigin(url), "https://shop.example") << url;
  }
  EXPECT_EQ(webOrigin("http://[::1]:8080/x"), "http://[::1]:8080");
  for (const std::string_view url : {"", "https:", "https://", "ftp://a/", "mailto:a@b", "javascript:0", "//a/"}) {
    EXPECT_EQ(webOrigin(url), std::nullopt) << url;
  }
}

TEST(NavigationPolicy, LetsThePageGoToItsOwnOriginAndThoseThatTheHostNames) {
  using enum WKNavigationTarget;
  NavigationPolicy policy;
  const auto allows = [&](std::string url, WKNavigationTarget target = mainFrame) {
    return policy.allows({std::move(url), target, true}, "https://tool.example/agent?x");
  };
  EXPECT_TRUE(allows("http://anywhere.example/") && allows("https://tool.example/"));
  EXPECT_FALSE(allows("mailto:a@b") || allows("file:///etc/passwd") || allows("data:text/html,x"));
  EXPECT_FALSE(allows("https://tool.example/", newWindow));
  EXPECT_TRUE(allows("blob:https://tool.example/1", subframe) && allows("https://ads.example/", subframe));
  EXPECT_FALSE(allows("tel:1", subframe));
  const auto appAllows = [&](std::string url) {
    return policy.allows({std::move(url), mainFrame, true}, "app://page");
  };
  EXPECT_TRUE(appAllows("APP://page#x") && appAllows("https://anywhere.example/"));
  EXPECT_FALSE(appAllows("mailto:a@b") || appAllows("file:///etc/passwd"));
  policy.setAllowedOrigins({{"https://SSO.example:443", "nonsense"}});
  EXPECT_TRUE(allows("https://tool.example:443/b") && allows("https://sso.example/login"));
  EXPECT_FALSE(allows("http://tool.example/") || allows("https://sso.example.evil.example/") || allows("nonsense"));
}

}  // namespace
}  // namespace corvane
