/*
 * Checks how mail addresses are built and then handed to an address opener. The first test
 * compares whole mailto addresses, and the second sends through a fake opener that records what it
 * was asked to open.
 */
#include <gtest/gtest.h>

#include "engine/platform/FakeAddressOpener.h"
#include "engine/platform/Mail.h"

namespace engine::platform {
namespace {

TEST(MailTest, BuildsPercentEncodedMailtoAddresses) {
  struct Case {
    const char* to;
    const char* subject;
    const char* body;
    const char* expected;
  };
  // Empty subjects and bodies leave out their parameter. In a body "\n", "\r" and "\r\n" each
  // become %0D%0A, while a line break in a subject becomes a space. Text outside ASCII is encoded
  // byte by byte, so the two bytes C3 A9 give %C3%A9. A plus sign stays as it is in the recipient
  // but becomes %2B in the subject.
  const Case cases[] = {
      {"kid@example.com", "Hello", "", "mailto:kid@example.com?subject=Hello"},
      {"a@b.c", "", "x=1% & y", "mailto:a@b.c?body=x%3D1%25%20%26%20y"},
      {"a@b.c", "Hi there & more?", "Line 1\nLine 2",
       "mailto:a@b.c?subject=Hi%20there%20%26%20more%3F&body=Line%201%0D%0ALine%202"},
      {"a@b.c", "", "a\r\nb\rc", "mailto:a@b.c?body=a%0D%0Ab%0D%0Ac"},
      {"a@b.c", "two\nlines", "", "mailto:a@b.c?subject=two%20lines"},
      {"a@b.c", "Caf\xC3\xA9 #1+1", "", "mailto:a@b.c?subject=Caf%C3%A9%20%231%2B1"},
      {"a+tag@b.c,odd?name@b.c", "", "", "mailto:a+tag@b.c,odd%3Fname@b.c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(BuildMailtoAddress(c.to, c.subject, c.body), c.expected);
  }
}

TEST(MailTest, SendMailOpensTheLetterEvenWhenTheBodyHoldsControlCharacters) {
  FakeAddressOpener opener;
  EXPECT_TRUE(SendMail(opener, "parents@example.com", "Feedback", "Device:\tTest\nIt works"));
  // Checked with ASSERT because the next line indexes the first entry.
  ASSERT_EQ(opener.Opened().size(), 1u);
  EXPECT_EQ(opener.Opened()[0],
            "mailto:parents@example.com?subject=Feedback&body=Device%3A%09Test%0D%0AIt%20works");
}

}  // namespace
}  // namespace engine::platform
