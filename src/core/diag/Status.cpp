#include "diag/Status.h"

#include "link/Link.h"
#include "link/Messages.h"
#include "link/Protocol.h"

namespace varrow::diag {

Result<Status> pollStatus(link::Link &link)
{
    link.send(link::protocol::kStatusPoll);
    if (!link.receive(3))
        return link::noResponse();
    return Status{link.byte(0), link.byte(1), link.byte(2)};
}

} // namespace varrow::diag
