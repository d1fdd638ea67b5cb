// Every box Tornwiske's pages show, loaded from the program's own tables: the transmitters' texts and
// those of the pages off the tree, each as the user reads it.
#include "AkaMessageTexts.h"

#include "platform/resources.h"

#include <gtest/gtest.h>

namespace message_texts_test {

TEST(TornwiskeMessages, EveryPagesBoxShowsItsOwnText)
{
    for (const auto* texts : {&AkaTransmitterMessageTexts(), &AkaOffTreeMessageTexts()})
        for (const CAkaMessageText& message : *texts)
            EXPECT_EQ(plat::LoadString(message.id), message.text) << message.id;
}

}  // namespace message_texts_test
