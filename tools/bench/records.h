// `bench records`: what building and queueing an analytics record costs the main thread.
#pragma once

namespace bench {

void RunRecords(int count);

}  // namespace bench
