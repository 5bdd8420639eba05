#pragma once

/// Opens a mail to support in the device's mail app, with the player and the device already described.
void OpenSupportMail();
