/*
 * Defines the call object's virtual destructor out of line, once.
 */
#include "QorZebInvokeOperation.h"

QorZebInvokeOperation::~QorZebInvokeOperation() = default;
