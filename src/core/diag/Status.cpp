/*
 * Sends the status poll and builds a Status from the three reply bytes in the order they arrive.
 */
#include "diag/Status.h"

#include "link/Link.h"
#include "link/Protocol.h"

namespace varrow::diag {

Result<Status> pollStatus(link::Link &link)
{
    link.send(link::protocol::kStatusPoll);
    if (Result<void> received = link.receive(3); !received)
        return received.failure();
    return Status{link.byte(0), link.byte(1), link.byte(2)};
}

} // namespace varrow::diag
