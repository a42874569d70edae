<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AccountRules</name>
    <message>
        <source>Must be a valid email address or phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a valid email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a valid phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid account format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address or phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BindDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BindEmailDialog</name>
    <message>
        <source>Verify New Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email successfully bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BindPhoneDialog</name>
    <message>
        <source>Bind Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully bound new phone number: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BindStatusWidget</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BingWechatDialog</name>
    <message>
        <source>Bind WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding WeChat account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your WeChat account has been successfully bound to this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind WeChat. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeEmailDialog</name>
    <message>
        <source>Change Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email successfully changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to change email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateAccountWidget</name>
    <message>
        <source>Create your Velmo account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account already exists. Please try signing in instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending too frequently. Please wait a moment and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be 8-32 characters and contain both letters and numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid 6-digit verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please get a verification code for this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is too simple. Please use a stronger password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account creation failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteAccountConfirmWidget</name>
    <message>
        <source>Are you sure to delete this account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Account Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account deletion is permanent and irreversible. Once the account is deleted, all related information is removed completely and cannot be restored, including the configuration you uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification session expired. Please restart the process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteAccountDialog</name>
    <message>
        <source>Permanently Delete Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteAccountVerifyWidget</name>
    <message>
        <source>Permanently Delete Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use phone number to verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use WeChat to verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use email to verify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceItem</name>
    <message>
        <source>Current device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging out...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request could not be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to sign out device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to sign out device: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceManageDialog</name>
    <message>
        <source>Device Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request could not be sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load device list: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSession</name>
    <message>
        <source>Windows 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MacOS %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAuth::BindButton</name>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind Wechat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please bind mobile number first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To ensure the security and normal use of your account, please bind your mobile phone number first according to the relevant provisions of the Cybersecurity Law.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginBindPhoneWidget</name>
    <message>
        <source>To ensure account security and normal use, please bind your phone number according to relevant regulations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending too frequently. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone number is already bound to another account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone number is already registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginDialog</name>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginWidget</name>
    <message>
        <source>SignIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign In Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save your sign-in information. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to China Mainland Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Global Account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInCommon</name>
    <message>
        <source>Please read the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> carefully. By continuing, you are indicating your agreement.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to Velmo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email/Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address or phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid account or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInWithWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get session id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get login url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If your browser does not open the login page, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open it manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy the URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning QR code with WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in from your browser to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL has been copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm on WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JuxAuth::UserPageWidgetGlobal</name>
    <message>
        <source>Show Personal Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Personal Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to refresh account information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Reset Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please bind a phone number or email address first to reset your password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Your account has been logged out because it was used on too many devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account has been logged out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account has been logged out from this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmo Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetPasswordDialog</name>
    <message>
        <source>Reset Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetPasswordSuccessWidget</name>
    <message>
        <source>Password Reset Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has been successfully reset. You can now use your new password to sign in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetPasswordWidget</name>
    <message>
        <source>Reset your Velmo password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember your password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account not found. Please check your email or phone number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending too frequently. Please wait a moment and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid 6-digit verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send verification code first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is too simple. Please use a stronger password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password reset failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnBindEmailDialog</name>
    <message>
        <source>Unbinding email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email successfully unbound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to unbind email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnBingWechatDialog</name>
    <message>
        <source>Unbinding WeChat account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your WeChat account has been successfully unbound from this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to unbind WeChat. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind WeChat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnbindDialogBase</name>
    <message>
        <source>Verify Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserPageWidgetGlobal</name>
    <message>
        <source>ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyCodePage</name>
    <message>
        <source>Enter verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending too frequently. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyEmailWidget</name>
    <message>
        <source>Enter email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account already registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyNewEmailWidget</name>
    <message>
        <source>Verify New Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyNewEmailWidgetForChange</name>
    <message>
        <source>Verify New Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyNewPhoneWidget</name>
    <message>
        <source>Enter new phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone number is already bound to another account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend (%1s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify New Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New phone number cannot be the same as current phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone binding failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyOldEmailWidget</name>
    <message>
        <source>Verify Current Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyOldPhoneWidget</name>
    <message>
        <source>Current phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Old Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyWechatWidget</name>
    <message>
        <source>Verify with WeChat Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the QR code with WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get QR code. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm in WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat account does not match this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat account does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
