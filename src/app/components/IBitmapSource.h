#pragma once

namespace brenlo {
class OperationToken;
}

namespace ledgerwick {

/**
 * Where screens get pictures from: the camera and the gallery (or a file browser). Each call gives
 * a token that completes with the picture (a QImage at the size the source delivered) or is already
 * failed (fault `true`: no camera, a permission being asked for); a cancelled capture completes it
 * neither way. While a capture is pending every call gives that capture's token. The source owns its
 * tokens. The context holds the app's one source under this type (`Context::alias<IBitmapSource>`).
 */
class IBitmapSource
{
public:
    virtual ~IBitmapSource() = default;
    virtual brenlo::OperationToken *getFromCamera() = 0;
    virtual brenlo::OperationToken *getFromFolder() = 0;
};

} // namespace ledgerwick
