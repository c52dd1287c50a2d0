// Below the root the strong search allocates nothing: what a search allocates
// grows with its depths and lines, not with its nodes.
#include <gtest/gtest.h>

#include "../AllocationCounter.h"
#include "strong/StrongSearch.h"

namespace {

TEST(StrongSearchHotPaths, AllocationsDoNotGrowWithNodes) {
  strong::StrongSearch search(4);
  ASSERT_TRUE(search.SetPosition("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                 strong::StrongSearch::Dialect::Standard));
  auto measure = [&search](int depth, std::uint64_t& nodes) {
    strong::SearchLimits limits;
    limits.depth = depth;
    const long before = AllocationCount();
    nodes = search.Search(limits).nodes;
    return AllocationCount() - before;
  };
  std::uint64_t shallowNodes = 0, deepNodes = 0;
  const long shallow = measure(3, shallowNodes);
  const long deep = measure(12, deepNodes);
  EXPECT_GT(deepNodes, 50 * shallowNodes);
  // A few root vectors per depth and the line's texts: far below one per thousand nodes.
  EXPECT_LT(deep - shallow, 600) << deepNodes << " nodes";
}

}  // namespace
