/*
 * Each class's static message table links to its base's table, and CCmdTarget's empty table, with
 * a null base, ends the chain that Dispatch walks.
 */
#include "Platform.h"

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::Dispatch(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                          LRESULT* result) {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* e = map->entries; e->handler; ++e) {
            if (e->message != message) {
                continue;
            }
            // Only WM_COMMAND must also match the notification code and id; any other message
            // takes the first entry with that message.
            if (message == WM_COMMAND && (e->code != code || e->id != id)) {
                continue;
            }
            const LRESULT r = e->handler(this, wParam, lParam);
            if (result) {
                *result = r;
            }
            return TRUE;
        }
    }
    return FALSE;
}
